#include "image_sets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vantrell::bench {

namespace {

PreparedPng ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PngFacts facts = InspectPng(png);
  return {path.stem().string(), std::move(png), facts};
}

}  // namespace

void WriteSet(const std::string& folder, const std::vector<NamedPng>& images) {
  std::filesystem::create_directories(folder);
  for (const NamedPng& image : images) {
    std::ofstream out(std::filesystem::path(folder) / (image.name + ".png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.png.data()), static_cast<std::streamsize>(image.png.size()));
    if (!out) throw std::runtime_error("cannot write " + image.name + " in " + folder);
  }
}

std::vector<PreparedPng> ReadSet(const std::string& path) {
  if (!std::filesystem::is_directory(path)) return {ReadFile(path)};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<PreparedPng> set;
  for (const auto& file : files) set.push_back(ReadFile(file));
  return set;
}

}  // namespace vantrell::bench
