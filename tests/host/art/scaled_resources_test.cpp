// The drawings for 125, 150 and 200 % are embedded under the names the program looks them up
// by: an image's as its window and control with the percentage, a glyph's and the cursor's as
// their own name with it, each naming the art file of that scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art_scale.h"
#include "picture_data.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource(VANTRELL_SOURCE_DIR);

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// The name of the window a definition makes: "object Form1: TForm1" gives Form1.
std::string FormName(const std::string& definition) {
  std::istringstream in(definition);
  std::string word, name;
  in >> word >> name;
  return name.substr(0, name.find(':'));
}

// The resource script's lines, each cut to its words.
std::vector<std::string> ResourceLines() {
  std::vector<std::string> lines;
  std::istringstream in(ReadText(kSource / "src/app/program/scaled_pictures.rc"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name, type, file;
    if (words >> name >> type >> file) lines.push_back(Upper(name) + " " + type + " " + file);
  }
  return lines;
}

std::string Line(const std::string& name, const std::string& type, const std::string& file) {
  return Upper(name) + " " + type + " \"" + file + "\"";
}

TEST(ScaledResources, EveryImageHasItsDrawingForEveryScale) {
  const std::vector<std::string> lines = ResourceLines();
  for (const vantrell::art::PictureBinding& binding : vantrell::art::PictureBindings()) {
    const std::string form = FormName(ReadText(kSource / "src/app/forms" / binding.form));
    const fs::path art(binding.art_file);
    for (const vantrell::art::ArtScale& scale : vantrell::art::ArtScales()) {
      if (scale.percent == 100) continue;  // the definition's own picture
      const std::string expected =
          Line(form + "_" + binding.object + "_" + std::to_string(scale.percent), "RCDATA",
               scale.FileName(art.stem().string(), art.extension().string().substr(1)));
      EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1) << expected;
    }
  }
}

TEST(ScaledResources, GlyphsAndTheCursorHaveTheirDrawingForEveryScale) {
  struct Resource {
    const char* name;
    const char* type;
    const char* stem;
    const char* extension;
  };
  const Resource resources[] = {{"SF", "BITMAP", "glyph_sf", "bmp"},
                                {"SR", "BITMAP", "glyph_sr", "bmp"},
                                {"BBOK", "BITMAP", "ok_glyph", "bmp"},
                                {"HANDPOINT", "CURSOR", "handpoint", "cur"}};
  const std::vector<std::string> lines = ResourceLines();
  for (const Resource& resource : resources) {
    for (const vantrell::art::ArtScale& scale : vantrell::art::ArtScales()) {
      if (scale.percent == 100) continue;  // in vantrell.rc under its plain name
      const std::string expected = Line(std::string(resource.name) + "_" + std::to_string(scale.percent),
                                        resource.type, scale.FileName(resource.stem, resource.extension));
      EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1) << expected;
    }
  }
}

}  // namespace
