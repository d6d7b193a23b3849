#include "controls/win32/glyph_bitmap.h"

#include <map>
#include <utility>

#include "controls/glyph_resample.h"
#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"
#include "ui/dpi_scaling.h"
#include "ui/picture_scale.h"
#include "ui/win32/picture_pixels.h"

namespace vantrell {

namespace {

struct DefaultGlyphResource {
  const char* glyphName;
  const char* resourceName;
};
constexpr DefaultGlyphResource kDefaultGlyphs[] = {
    {"BTN_OPENFILE", "SF"}, {"BTN_OPENFOLDER", "SR"}, {"BTN_DATE", "SD"}, {"BTN_ELLIPSIS", "SE"}, {"BTN_CALC", "SC"}};

// Shared by every field for the whole run, by glyph name and dots per inch; a few per scale.
std::map<std::pair<std::string, int>, GlyphBitmap>& DefaultGlyphs() {
  static std::map<std::pair<std::string, int>, GlyphBitmap> glyphs;
  return glyphs;
}

HINSTANCE& GlyphModule() {
  static HINSTANCE module = nullptr;
  return module;
}

GdiObject<HBITMAP> LoadGlyphResource(const std::string& resourceName) {
  return GdiObject<HBITMAP>(static_cast<HBITMAP>(
      LoadImageA(GlyphModule(), resourceName.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

// The glyph with state images of cellWidth x cellHeight, each resized with its mask.
GlyphBitmap ResizedGlyph(HBITMAP drawing, int cellWidth, int cellHeight) {
  GdiObject<HBITMAP> resized = CreateBitmapOf(ResampleGlyphSheet(ReadBitmapPixels(drawing), cellWidth, cellHeight));
  return GlyphBitmap::FromHandle(resized.Get());
}

// The drawing for `dpi`, or the nearest larger one resized to the 96-dpi glyph's scaled size.
GlyphBitmap LoadGlyphForDpi(const char* resourceName, const GlyphBitmap& design, int dpi) {
  if (design.Empty()) return {};
  const int cellWidth = ScaleToDpi(design.Size().width / kStateImages, dpi);
  const int cellHeight = ScaleToDpi(design.Size().height / 2, dpi);
  const auto drawingAt = [&](int drawnDpi) { return LoadGlyphResource(ScaledPictureName(resourceName, drawnDpi)); };
  const auto fit = [&](GdiObject<HBITMAP> drawing) {
    GlyphBitmap glyph = GlyphBitmap::FromHandle(drawing.Get());
    if (glyph.Empty() || glyph.Size() == BitmapSize{kStateImages * cellWidth, 2 * cellHeight}) return glyph;
    return ResizedGlyph(drawing.Get(), cellWidth, cellHeight);
  };
  return FittedDrawing(dpi, drawingAt, fit);
}

}  // namespace

GlyphBitmap GlyphBitmap::FromHandle(HBITMAP bitmap) {
  GlyphBitmap glyph;
  BITMAP header{};
  if (!bitmap || !GetObjectA(bitmap, sizeof header, &header) || header.bmWidth < 1 || header.bmHeight < 1) {
    return glyph;
  }
  // Top-down 24-bit rows, the form glyphs are blended in.
  BitmapDescription description = RgbDescription(header.bmWidth, -header.bmHeight, 24);
  const std::size_t rowBytes = BitmapStride(static_cast<std::uint32_t>(header.bmWidth), 24);
  std::vector<std::uint8_t> bits(rowBytes * static_cast<std::size_t>(header.bmHeight));
  WindowDc screen(nullptr);
  if (GetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(header.bmHeight), bits.data(), AsBitmapInfo(description),
                DIB_RGB_COLORS) != header.bmHeight) {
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
  GlyphModule() = module;
  DefaultGlyphs().clear();  // drawings for other scales come from the new module too
  for (const DefaultGlyphResource& resource : kDefaultGlyphs) {
    GdiObject<HBITMAP> loaded = LoadGlyphResource(resource.resourceName);
    DefaultGlyphs()[{resource.glyphName, kDesignDpi}] = GlyphBitmap::FromHandle(loaded.Get());
  }
}

const GlyphBitmap* DefaultGlyph(const std::string& glyphName, int dpi) {
  for (const DefaultGlyphResource& resource : kDefaultGlyphs) {
    if (glyphName != resource.glyphName) continue;
    auto& glyphs = DefaultGlyphs();
    auto found = glyphs.find({glyphName, dpi});
    if (found == glyphs.end()) {
      const GlyphBitmap& design = glyphs[{glyphName, kDesignDpi}];
      found = glyphs.emplace(std::pair{glyphName, dpi}, LoadGlyphForDpi(resource.resourceName, design, dpi)).first;
    }
    return &found->second;
  }
  return nullptr;
}

}  // namespace vantrell
