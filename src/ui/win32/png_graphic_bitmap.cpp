// A PNG picture to and from plain bitmaps, and so to and from the clipboard.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/chunk_plte.h"
#include "graphics/png/chunk_registry.h"
#include "graphics/png/chunk_trns.h"
#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"
#include "platform/exception.h"
#include "ui/win32/bitmap_graphic.h"
#include "ui/win32/png_graphic.h"

namespace vantrell {

namespace {

// The fourth bytes of a 32-bit bitmap, top row first, into the alpha plane. A bitmap whose
// fourth bytes are all 0 carries no opacity at all (a screen-format bitmap does not), and is
// taken as opaque rather than as wholly see-through.
void CopyOpacity(HDC dc, HBITMAP bitmap, TPngChunkIHDR& header) {
  const int width = int(header.Width()), height = int(header.Height());
  BitmapDescription description = RgbDescription(width, height, 32);  // bottom-up
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
  GetDIBits(dc, bitmap, 0, UINT(height), pixels.data(), AsBitmapInfo(description), DIB_RGB_COLORS);
  std::uint8_t* alpha = header.AlphaPlane();
  bool anyOpacity = false;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = &pixels[std::size_t(height - 1 - y) * width * 4];
    for (int x = 0; x < width; ++x) {
      alpha[std::size_t(y) * width + x] = row[4 * x + 3];
      anyOpacity = anyOpacity || row[4 * x + 3] != 0;
    }
  }
  if (!anyOpacity) std::fill_n(alpha, std::size_t(width) * height, std::uint8_t(255));
}

// The key colour as the transparency chunk of an RGB picture holds it: 16-bit samples.
void SetRgbKey(TPngChunktRNS& transparency, COLORREF colour) {
  const std::uint8_t samples[6] = {0, GetRValue(colour), 0, GetGValue(colour), 0, GetBValue(colour)};
  std::copy(std::begin(samples), std::end(samples), transparency.AlphaTable());
  transparency.ResizeData(6);
}

// The first colour-table entry of the colour (entry 0 when none is) becomes see-through.
void SetPaletteKey(TPngChunktRNS& transparency, const RgbQuad* colours, int count, COLORREF colour) {
  int key = 0;
  for (int i = 0; i < count; ++i) {
    if (RGB(colours[i].red, colours[i].green, colours[i].blue) == (colour & 0xFFFFFF)) {
      key = i;
      break;
    }
  }
  std::uint8_t* table = transparency.AlphaTable();
  std::fill_n(table, key, std::uint8_t(255));
  table[key] = 0;
  transparency.ResizeData(std::uint32_t(key + 1));
}

template <typename Chunk>
Chunk& Append(TPngPicture& picture, const ChunkType& type) {
  return dynamic_cast<Chunk&>(picture.Chunks().Add(CreateChunk(type, picture)));
}

}  // namespace

void PngGraphic::AssignFromBitmap(const TBitmap& bitmap) {
  BuildFromBitmap(bitmap.Handle(), bitmap.TransparentFlag(), bitmap.TransparentColor());
}

void PngGraphic::BuildFromBitmap(HBITMAP bitmap, bool transparent, COLORREF transparentColour) {
  BITMAP description{};
  if (!bitmap || !GetObjectA(bitmap, sizeof description, &description)) {
    throw Exception("Cannot assign a TBitmap to a TPngPicture");
  }
  const int p = description.bmBitsPixel;
  picture_.Clear();
  auto& header = Append<TPngChunkIHDR>(picture_, kChunkIHDR);
  TPngChunkPLTE* palette = p < 16 ? &Append<TPngChunkPLTE>(picture_, kChunkPLTE) : nullptr;
  TPngChunktRNS* transparency = transparent ? &Append<TPngChunktRNS>(picture_, kChunktRNS) : nullptr;
  Append<TPngChunk>(picture_, kChunkIDAT);
  Append<TPngChunk>(picture_, kChunkIEND);

  PngHeaderValues values;
  values.width = std::uint32_t(description.bmWidth);
  values.height = std::uint32_t(std::abs(description.bmHeight));
  values.bitDepth = std::uint8_t(p < 16 ? p : 8);
  values.colourType = p < 16 ? kPalette : (p == 32 ? kRgbAlpha : kRgb);
  header.SetValues(values);
  header.PreparePixelStore();

  WindowDc screen(nullptr);
  MemoryDc memory(screen.Get());
  // For palette formats this also fills the colour table.
  GetDIBits(memory.Get(), bitmap, 0, values.height, header.Surface()->Bits(), AsBitmapInfo(header.Description()),
            DIB_RGB_COLORS);
  if (palette) palette->SetCount(1 << p);
  if (p == 32) CopyOpacity(memory.Get(), bitmap, header);

  if (transparency) {
    if (values.colourType == kRgb) SetRgbKey(*transparency, transparentColour);
    if (values.colourType == kPalette) {
      SetPaletteKey(*transparency, header.Description().colors, palette->Count(), transparentColour);
    }
    transparency->SetBitTransparency(true);
  }
}

void PngGraphic::AssignToBitmap(TBitmap& bitmap) const {
  if (!picture_.HeaderPresent()) throw Exception("Cannot assign a TPngPicture to a TBitmap");
  const TPngChunkIHDR& header = picture_.Header();
  const auto* info = AsBitmapInfo(header.Description());
  WindowDc screen(nullptr);
  GdiObject<HBITMAP> made(
      CreateDIBitmap(screen.Get(), &info->bmiHeader, CBM_INIT, header.Surface()->Bits(), info, DIB_RGB_COLORS));
  if (!made) throw Exception("Out of system resources");
  bitmap.SetHandle(std::move(made));

  const PngTransparency mode = picture_.TransparencyMode();
  if (mode == PngTransparency::KeyColour) {
    bitmap.SetTransparentColor(picture_.KeyColour());
    bitmap.SetTransparentFlag(true);
  }
  if (mode == PngTransparency::PerPixel && header.AlphaPlane()) {
    bitmap.SetPixelFormat32();
    const BgraView pixels = bitmap.Pixels();
    for (int y = 0; y < pixels.height; ++y) {
      const std::uint8_t* alpha = header.AlphaRow(std::uint32_t(y));
      std::uint8_t* row = pixels.Row(y);
      for (int x = 0; x < pixels.width; ++x) row[4 * x + 3] = alpha[x];
    }
  }
}

void PngGraphic::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) {
  TBitmap bitmap;
  bitmap.SetSize(Width(), Height());
  {
    WindowDc screen(nullptr);
    MemoryDc memory(screen.Get());
    SelectedObject selected(memory.Get(), bitmap.Handle());
    Draw(memory.Get(), {0, 0, Width(), Height()});
  }
  bitmap.SaveToClipboardFormat(format, data, palette);
}

void PngGraphic::LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) {
  TBitmap bitmap;
  bitmap.LoadFromClipboardFormat(format, data, palette);
  BuildFromBitmap(bitmap.Handle(), false, 0);
}

}  // namespace vantrell
