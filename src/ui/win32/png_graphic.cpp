#include "ui/win32/png_graphic.h"

#include <memory>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/memory_stream.h"
#include "graphics/png/png_errors.h"
#include "graphics/win32/gdi.h"
#include "ui/win32/bitmap_graphic.h"

namespace vantrell {

namespace {

// The logical palette as the picture caches it.
class CachedPalette : public PngCachedObject {
 public:
  explicit CachedPalette(HPALETTE palette) : palette_(palette) {}
  HPALETTE Get() const { return palette_.Get(); }

 private:
  GdiObject<HPALETTE> palette_;
};

}  // namespace

void PngGraphic::Draw(HDC dc, const RECT& rect) {
  if (picture_.IsEmpty()) return;
  switch (picture_.TransparencyMode()) {
    case PngTransparency::Opaque:
      DrawOpaque(dc, rect);
      break;
    case PngTransparency::KeyColour:
      DrawKeyColour(dc, rect);
      break;
    case PngTransparency::PerPixel:
      DrawPerPixel(dc, rect);
      break;
  }
}

bool PngGraphic::Transparent() const { return picture_.TransparencyMode() != PngTransparency::Opaque; }

void PngGraphic::LoadFromData(std::span<const std::uint8_t> data) {
  MemoryStream stream(data.data(), data.size());
  picture_.LoadFromStream(stream);
}

std::unique_ptr<TGraphic> PngGraphic::FromFile(std::span<const std::uint8_t> file) const {
  auto png = std::make_unique<PngGraphic>();
  png->LoadFromData(file);
  return png;
}

std::unique_ptr<TGraphic> PngGraphic::Resized(int width, int height) const {
  TBitmap bitmap;
  AssignToBitmap(bitmap);
  const bool withOpacity = picture_.TransparencyMode() == PngTransparency::PerPixel && picture_.Header().AlphaPlane();
  auto png = std::make_unique<PngGraphic>();
  png->AssignFromBitmap(*bitmap.ResizedBitmap(width, height, withOpacity));
  return png;
}

HPALETTE PngGraphic::Palette() {
  if (!picture_.HeaderPresent()) return nullptr;
  const TPngChunkIHDR& header = picture_.Header();
  if (header.ColourType() != kGreyscale && header.ColourType() != kPalette) return nullptr;
  if (auto* cached = dynamic_cast<CachedPalette*>(picture_.CachedPalette())) return cached->Get();

  struct {
    WORD version = 0x300;
    WORD count = 256;
    PALETTEENTRY entries[256];
  } logical;
  const RgbQuad* colours = header.Description().colors;
  for (int i = 0; i < 256; ++i) logical.entries[i] = {colours[i].red, colours[i].green, colours[i].blue, 0};
  HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical));
  if (!palette) return nullptr;
  picture_.SetCachedPalette(std::make_unique<CachedPalette>(palette));
  return palette;
}

void PngGraphic::SetWidth(int) { throw EPngError(kPngCannotResize); }
void PngGraphic::SetHeight(int) { throw EPngError(kPngCannotResize); }
void PngGraphic::SetSize(int width, int) { SetWidth(width); }

void RegisterPngPictureClass() {
  PictureFormats& formats = PictureFormats::Instance();
  if (formats.Find("TPngPicture")) return;
  formats.Register("PNG", "Portable Network Graphics", "TPngPicture", [] { return std::make_unique<PngGraphic>(); });
}

}  // namespace vantrell
