#include "controls/win32/glyph_bitmap.h"

#include <map>

#include "ui/win32/gdi.h"

namespace vantrell {

namespace {

struct DefaultGlyphResource {
  const char* glyphName;
  const char* resourceName;
};
constexpr DefaultGlyphResource kDefaultGlyphs[] = {
    {"BTN_OPENFILE", "SF"}, {"BTN_OPENFOLDER", "SR"}, {"BTN_DATE", "SD"}, {"BTN_ELLIPSIS", "SE"}, {"BTN_CALC", "SC"}};

// Shared by every field for the whole run.
std::map<std::string, GlyphBitmap>& DefaultGlyphs() {
  static std::map<std::string, GlyphBitmap> glyphs;
  return glyphs;
}

}  // namespace

BITMAPINFO Bgr24TopDownInfo(BitmapSize size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

GlyphBitmap GlyphBitmap::FromHandle(HBITMAP bitmap) {
  GlyphBitmap glyph;
  BITMAP header{};
  if (!bitmap || !GetObjectA(bitmap, sizeof header, &header) || header.bmWidth < 1 || header.bmHeight < 1) {
    return glyph;
  }
  BITMAPINFO info = Bgr24TopDownInfo({header.bmWidth, header.bmHeight});
  const std::size_t rowBytes = (static_cast<std::size_t>(header.bmWidth) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> bits(rowBytes * static_cast<std::size_t>(header.bmHeight));
  WindowDc screen(nullptr);
  if (GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(header.bmHeight), bits.data(), &info, DIB_RGB_COLORS) !=
      header.bmHeight) {
    return glyph;
  }
  glyph.width_ = header.bmWidth;
  glyph.height_ = header.bmHeight;
  glyph.bits_ = std::move(bits);
  return glyph;
}

ConstBgr24Bitmap GlyphBitmap::Pixels() const {
  return ConstBgr24Bitmap::FromDibBits(bits_.data(), width_, height_, true);
}

void LoadDefaultGlyphs(HINSTANCE module) {
  for (const DefaultGlyphResource& resource : kDefaultGlyphs) {
    GdiObject<HBITMAP> loaded(
        static_cast<HBITMAP>(LoadImageA(module, resource.resourceName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    DefaultGlyphs()[resource.glyphName] = GlyphBitmap::FromHandle(loaded.Get());
  }
}

const GlyphBitmap* DefaultGlyph(const std::string& glyphName) {
  for (const DefaultGlyphResource& resource : kDefaultGlyphs) {
    if (glyphName == resource.glyphName) return &DefaultGlyphs()[glyphName];
  }
  return nullptr;
}

}  // namespace vantrell
