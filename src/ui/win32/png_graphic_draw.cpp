// The three ways a PNG picture draws itself.
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/chunk_plte.h"
#include "graphics/png/chunk_trns.h"
#include "graphics/png/png_errors.h"
#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"
#include "ui/win32/key_colour_draw.h"
#include "ui/win32/png_graphic.h"

namespace vantrell {

void PngGraphic::DrawOpaque(HDC dc, const RECT& rect) const {
  const TPngChunkIHDR& header = picture_.Header();
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0, int(header.Width()),
                int(header.Height()), header.Surface()->Bits(), AsBitmapInfo(header.Description()), DIB_RGB_COLORS,
                SRCCOPY);
}

void PngGraphic::DrawKeyColour(HDC dc, const RECT& rect) const {
  const TPngChunkIHDR& header = picture_.Header();
  const BITMAPINFO* info = AsBitmapInfo(header.Description());
  GdiObject<HBITMAP> image(
      CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, header.Surface()->Bits(), info, DIB_RGB_COLORS));
  MemoryDc imageDc(dc);
  SelectedObject selected(imageDc.Get(), image.Get());
  DrawKeyColoured(dc, rect, imageDc.Get(), int(header.Width()), int(header.Height()), picture_.KeyColour());
}

PerPixelSource PngGraphic::PerPixelPixels() const {
  const TPngChunkIHDR& header = picture_.Header();
  const PixelSurface& surface = *header.Surface();
  PerPixelSource source;
  source.width = int(header.Width());
  source.height = int(header.Height());
  source.top_row = surface.Row(0);
  source.stride = surface.BottomUp() ? -std::ptrdiff_t(surface.Stride()) : std::ptrdiff_t(surface.Stride());
  source.bits_per_pixel = header.StoredBitsPerPixel();
  source.alpha = header.AlphaPlane();
  switch (header.ColourType()) {
    case kGreyscaleAlpha:
      source.store = PerPixelStore::kGrey8;
      break;
    case kPalette: {
      source.store = PerPixelStore::kPalette;
      source.colours = header.Description().colors;
      const auto* palette = picture_.Chunks().ItemOfClass<TPngChunkPLTE>();
      source.palette_count = palette ? palette->Count() : 0;  // no palette: every index is beyond it
      const auto* transparency = picture_.Chunks().ItemOfClass<TPngChunktRNS>();
      source.alpha_table = transparency->AlphaTable();
      break;
    }
    default:
      source.store = PerPixelStore::kRgb24;
      break;
  }
  return source;
}

void PngGraphic::DrawPerPixel(HDC dc, const RECT& rect) const {
  const std::optional<DestinationArea> area = NormalisedArea(rect.left, rect.top, rect.right, rect.bottom);
  if (!area) return;
  const PerPixelSource source = PerPixelPixels();

  MemoryDc memory(nullptr);
  if (!memory) throw EPngOutMemory();
  DibSurface section(RgbDescription(area->width, -area->height, 32));
  if (!section.Handle()) throw EPngOutMemory();
  SelectedObject selected(memory.Get(), section.Handle());

  // The background the picture is blended over.
  BitBlt(memory.Get(), 0, 0, area->width, area->height, dc, area->left, area->top, SRCCOPY);
  GdiFlush();
  if (!vantrell::DrawPerPixel(source, BgraViewOf(section))) throw EPngError(kPngNoSuchPaletteEntry);
  BitBlt(dc, area->left, area->top, area->width, area->height, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace vantrell
