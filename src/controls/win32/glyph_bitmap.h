#pragma once
// Glyph bitmaps as 24-bit pixels in memory, and the default glyphs of the browse buttons,
// loaded from the program's bitmap resources: the 96-dpi ones at start-up, those for another
// scale when a field on such a screen first asks (SF_150 at 144 dpi, or the nearest larger
// drawing resized once).
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/glyph.h"

namespace vantrell {

class GlyphBitmap {
 public:
  GlyphBitmap() = default;
  // A copy of any bitmap in 24-bit form; a handle that cannot be read gives an empty glyph.
  static GlyphBitmap FromHandle(HBITMAP bitmap);

  BitmapSize Size() const { return {width_, height_}; }
  bool Empty() const { return width_ < 1 || height_ < 1; }
  ConstBgr24Bitmap Pixels() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bits_;  // top-down rows, padded to four bytes
};

// Loads the default glyphs from `module` ("SF" for "BTN_OPENFILE", "SR" for "BTN_OPENFOLDER",
// ...). A bitmap that cannot be loaded leaves its glyph empty; nothing is reported.
void LoadDefaultGlyphs(HINSTANCE module);
// The default glyph of a glyph name for a screen of `dpi`, empty while not loaded; null for a
// name that has none.
const GlyphBitmap* DefaultGlyph(const std::string& glyphName, int dpi);

}  // namespace vantrell
