#include "preview.h"

#include <algorithm>

#include "artwork.h"
#include "png_file.h"

namespace vantrell::art {
namespace {

const Colour kPanel = Rgb(0xD7, 0xE4, 0xF2);  // a typical inactive-caption gradient colour
constexpr int kGap = 8;

struct Item {
  int width = 0;
  int height = 0;
  std::vector<Pixel8> pixels;  // opaque
  int zoom = 1;
};

Item Flat(const Canvas& canvas, int zoom) { return {canvas.Width(), canvas.Height(), canvas.PixelsOver(kPanel), zoom}; }

// Items side by side in rows, each enlarged by its zoom.
class Sheet {
 public:
  void Row(std::vector<Item> items) { rows_.push_back(std::move(items)); }

  Bytes Encode() const {
    int width = 0, height = kGap;
    for (const auto& row : rows_) {
      int w = kGap, h = 0;
      for (const Item& item : row) {
        w += item.width * item.zoom + kGap;
        h = std::max(h, item.height * item.zoom);
      }
      width = std::max(width, w);
      height += h + kGap;
    }
    const Pixel8 panel{0xD7, 0xE4, 0xF2, 255};
    std::vector<Pixel8> out(size_t(width) * height, panel);
    int top = kGap;
    for (const auto& row : rows_) {
      int left = kGap, h = 0;
      for (const Item& item : row) {
        for (int y = 0; y < item.height * item.zoom; ++y) {
          for (int x = 0; x < item.width * item.zoom; ++x) {
            out[size_t(top + y) * width + left + x] = item.pixels[size_t(y / item.zoom) * item.width + x / item.zoom];
          }
        }
        left += item.width * item.zoom + kGap;
        h = std::max(h, item.height * item.zoom);
      }
      top += h + kGap;
    }
    return EncodePng(width, height, out, "Artwork preview");
  }

 private:
  std::vector<std::vector<Item>> rows_;
};

}  // namespace

Bytes PreviewSheet() {
  constexpr ArtScale k100{100};
  using Draw = Canvas (*)(ArtScale);
  constexpr Draw kButtons[] = {DrawExitButton,    DrawAboutButton,   DrawClearButton,
                               DrawDeleteButton,  DrawRefreshButton, DrawCreateButton};
  Sheet sheet;
  std::vector<Item> enlarged;
  for (const Draw draw : kButtons) enlarged.push_back(Flat(draw(k100), 3));
  sheet.Row(enlarged);
  std::vector<Item> icons;
  for (const int size : {128, 96, 64, 48, 32}) icons.push_back(Flat(DrawProgramIcon(size), 1));
  icons.push_back(Flat(DrawProgramIcon(32), 4));
  icons.push_back(Flat(DrawHandPointer(k100), 4));
  sheet.Row(icons);
  sheet.Row({{3 * kGlyphWidth, 2 * kGlyphHeight, DrawFolderGlyph(FolderGlyph::kOpenWithArrow, k100), 5},
             {3 * kGlyphWidth, 2 * kGlyphHeight, DrawFolderGlyph(FolderGlyph::kClosed, k100), 5},
             {2 * kOkGlyphSize, kOkGlyphSize, DrawOkGlyph(k100), 5}});
  sheet.Row({{kLogoWidth, kLogoHeight, DrawAboutLogo(k100), 3}});
  // Every scale at its own size, as a screen of that scale shows it.
  for (const ArtScale& scale : ArtScales()) {
    std::vector<Item> row;
    for (const Draw draw : kButtons) row.push_back(Flat(draw(scale), 1));
    row.push_back(Flat(DrawHandPointer(scale), 1));
    const int glyph_width = 3 * scale.Size(kGlyphWidth), glyph_height = 2 * scale.Size(kGlyphHeight);
    row.push_back({glyph_width, glyph_height, DrawFolderGlyph(FolderGlyph::kOpenWithArrow, scale), 1});
    row.push_back({glyph_width, glyph_height, DrawFolderGlyph(FolderGlyph::kClosed, scale), 1});
    row.push_back({2 * scale.Size(kOkGlyphSize), scale.Size(kOkGlyphSize), DrawOkGlyph(scale), 1});
    row.push_back({scale.Size(kLogoWidth), scale.Size(kLogoHeight), DrawAboutLogo(scale), 1});
    sheet.Row(row);
  }
  return sheet.Encode();
}

}  // namespace vantrell::art
