#include "catalog.h"

#include <fstream>
#include <stdexcept>

#include "artwork.h"
#include "bmp_file.h"
#include "icon_file.h"
#include "png_file.h"

namespace vantrell::art {
namespace {

ArtFile Button(const char* stem, Canvas (*draw)(ArtScale), const char* title, ArtScale scale) {
  return {scale.FileName(stem, "png"), [=] {
            const Canvas canvas = draw(scale);
            return EncodePng(canvas.Width(), canvas.Height(), canvas.Pixels(), title, scale.Dpi());
          }};
}

Bytes ProgramIcon() {
  std::vector<IconImage> images;
  for (const int size : {128, 96, 64, 48, 32}) images.push_back({size, DrawProgramIcon(size).Pixels()});
  return EncodeIcon(images);
}

Bytes HandPointer(ArtScale scale) {
  const Canvas canvas = DrawHandPointer(scale);
  return EncodeCursor({canvas.Width(), canvas.Pixels()}, CursorHotspotX(scale), CursorHotspotY(scale));
}

Bytes FolderGlyph(FolderGlyph kind, ArtScale scale) {
  return EncodeBmp24(3 * scale.Size(kGlyphWidth), 2 * scale.Size(kGlyphHeight), DrawFolderGlyph(kind, scale));
}

// The pictures that are drawn once for every scale: the image buttons, the cursor, the glyphs
// and the logo.
void AddScaled(std::vector<ArtFile>& files, ArtScale scale) {
  files.push_back(Button("exit", DrawExitButton, "Exit", scale));
  files.push_back(Button("about", DrawAboutButton, "About", scale));
  files.push_back(Button("clear", DrawClearButton, "Clear Fields", scale));
  files.push_back(Button("delete", DrawDeleteButton, "Delete Selected", scale));
  files.push_back(Button("refresh", DrawRefreshButton, "Refresh List", scale));
  files.push_back(Button("create", DrawCreateButton, "Create", scale));
  files.push_back({scale.FileName("handpoint", "cur"), [=] { return HandPointer(scale); }});
  files.push_back({scale.FileName("glyph_sf", "bmp"), [=] { return FolderGlyph(FolderGlyph::kOpenWithArrow, scale); }});
  files.push_back({scale.FileName("glyph_sr", "bmp"), [=] { return FolderGlyph(FolderGlyph::kClosed, scale); }});
  files.push_back({scale.FileName("about_logo", "bmp"), [=] {
                     return EncodeBmp24(scale.Size(kLogoWidth), scale.Size(kLogoHeight), DrawAboutLogo(scale));
                   }});
  files.push_back({scale.FileName("ok_glyph", "bmp"), [=] {
                     return EncodeBmp24(2 * scale.Size(kOkGlyphSize), scale.Size(kOkGlyphSize), DrawOkGlyph(scale));
                   }});
}

}  // namespace

const std::vector<ArtFile>& Catalog() {
  static const std::vector<ArtFile> files = [] {
    // The icon holds its own sizes, which Windows chooses from.
    std::vector<ArtFile> all = {{"mainicon.ico", ProgramIcon}};
    for (const ArtScale& scale : ArtScales()) AddScaled(all, scale);
    return all;
  }();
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
