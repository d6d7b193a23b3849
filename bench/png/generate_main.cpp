// bench_png_generate FOLDER: writes the benchmark's pictures, FOLDER/suite/*.png and
// FOLDER/large/*.png, and shows how many rows of each use each filter type.
#include <cstdio>
#include <exception>

#include "image_sets.h"
#include "large_images.h"
#include "suite_images.h"

namespace {

using namespace vantrell::bench;

void PrintFilters(const char* name, std::size_t bytes, const std::array<std::size_t, 5>& counts) {
  std::printf("%-16s %10zu %8zu %8zu %8zu %8zu %8zu\n", name, bytes, counts[0], counts[1], counts[2], counts[3], counts[4]);
}

void Describe(const std::vector<NamedPng>& suite, const std::vector<NamedPng>& large) {
  std::printf("%-16s %10s %8s %8s %8s %8s %8s\n", "picture", "bytes", "None", "Sub", "Up", "Average", "Paeth");
  std::array<std::size_t, 5> suiteCounts{};
  std::size_t suiteBytes = 0;
  for (const NamedPng& image : suite) {
    auto counts = FilterCounts(image.png);
    for (int f = 0; f < 5; ++f) suiteCounts[f] += counts[f];
    suiteBytes += image.png.size();
  }
  char suiteName[32];
  std::snprintf(suiteName, sizeof suiteName, "suite (%zu)", suite.size());
  PrintFilters(suiteName, suiteBytes, suiteCounts);
  for (const NamedPng& image : large) PrintFilters(image.name.c_str(), image.png.size(), FilterCounts(image.png));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_png_generate FOLDER\n");
    return 2;
  }
  try {
    std::string folder = argv[1];
    std::vector<NamedPng> suite = MakeSuiteImages();
    std::vector<NamedPng> large = MakeLargeImages();
    WriteSet(folder + "/suite", suite);
    WriteSet(folder + "/large", large);
    Describe(suite, large);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_png_generate: %s\n", error.what());
    return 1;
  }
  return 0;
}
