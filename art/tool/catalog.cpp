#include "catalog.h"

#include <fstream>
#include <stdexcept>

#include "artwork.h"
#include "bmp_file.h"
#include "icon_file.h"
#include "png_file.h"

namespace vantrell::art {
namespace {

std::function<Bytes()> Button(Canvas (*draw)(), const char* title) {
  return [=] { return EncodePng(kButtonSize, kButtonSize, draw().Pixels(), title); };
}

Bytes ProgramIcon() {
  std::vector<IconImage> images;
  for (const int size : {128, 96, 64, 48, 32}) images.push_back({size, DrawProgramIcon(size).Pixels()});
  return EncodeIcon(images);
}

}  // namespace

const std::vector<ArtFile>& Catalog() {
  static const std::vector<ArtFile> files = {
      {"exit.png", Button(DrawExitButton, "Exit")},
      {"about.png", Button(DrawAboutButton, "About")},
      {"clear.png", Button(DrawClearButton, "Clear Fields")},
      {"delete.png", Button(DrawDeleteButton, "Delete Selected")},
      {"refresh.png", Button(DrawRefreshButton, "Refresh List")},
      {"create.png", Button(DrawCreateButton, "Create")},
      {"mainicon.ico", ProgramIcon},
      {"handpoint.cur",
       [] {
         return EncodeCursor({kCursorSize, DrawHandPointer().Pixels()}, kCursorHotspotX, kCursorHotspotY);
       }},
      {"glyph_sf.bmp",
       [] { return EncodeBmp24(3 * kGlyphWidth, 2 * kGlyphHeight, DrawFolderGlyph(FolderGlyph::kOpenWithArrow)); }},
      {"glyph_sr.bmp",
       [] { return EncodeBmp24(3 * kGlyphWidth, 2 * kGlyphHeight, DrawFolderGlyph(FolderGlyph::kClosed)); }},
      {"about_logo.bmp", [] { return EncodeBmp24(kLogoWidth, kLogoHeight, DrawAboutLogo()); }},
      {"ok_glyph.bmp", [] { return EncodeBmp24(2 * kOkGlyphSize, kOkGlyphSize, DrawOkGlyph()); }},
  };
  return files;
}

std::vector<std::string> WriteAll(const std::string& folder) {
  std::vector<std::string> written;
  for (const ArtFile& file : Catalog()) {
    const Bytes bytes = file.make();
    const std::string path = folder + "/" + file.name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
    written.push_back(file.name);
  }
  return written;
}

}  // namespace vantrell::art
