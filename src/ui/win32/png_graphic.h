#pragma once
// A PNG picture as image controls show it: TPngPicture behind the picture interface,
// registered as "TPngPicture" for picture data. It draws in the picture's transparency
// mode: Opaque with one stretch-copy of the pixel store, KeyColour through a mask, and
// PerPixel blending its alpha over what is already drawn, in its own code.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <span>

#include "graphics/per_pixel_draw.h"
#include "graphics/png/picture.h"
#include "ui/win32/picture.h"

namespace vantrell {

class TBitmap;

class PngGraphic : public TGraphic {
 public:
  TPngPicture& Picture() { return picture_; }
  const TPngPicture& Picture() const { return picture_; }

  void Draw(HDC dc, const RECT& rect) override;
  int Width() const override { return int(picture_.Width()); }
  int Height() const override { return int(picture_.Height()); }
  bool Empty() const override { return picture_.IsEmpty(); }
  // Not Opaque; raises EPngHeaderNotPresent without a header.
  bool Transparent() const override;
  // A complete PNG stream.
  void LoadFromData(std::span<const std::uint8_t> data) override;
  std::unique_ptr<TGraphic> FromFile(std::span<const std::uint8_t> file) const override;
  // RGB with alpha; the opacity is resized with the colours.
  std::unique_ptr<TGraphic> Resized(int width, int height) const override;

  // For greyscale and palette pictures: a 256-entry logical palette of the colour table,
  // made on the first request and kept until the pixel store is prepared again. Null for
  // other pictures and without a header.
  HPALETTE Palette();

  // A PNG picture is not resized through its dimensions: these always raise EPngError.
  [[noreturn]] void SetWidth(int width);
  [[noreturn]] void SetHeight(int height);
  [[noreturn]] void SetSize(int width, int height);

  // Builds the picture from the bitmap's pixels, with its see-through colour when its
  // transparent flag is set.
  void AssignFromBitmap(const TBitmap& bitmap);
  // Gives the bitmap the picture's pixels, its key colour or (greyscale and RGB with alpha)
  // its opacity in a 32-bit bitmap's fourth bytes. Without a header it is refused.
  void AssignToBitmap(TBitmap& bitmap) const;

  // The clipboard's bitmap format: the picture drawn into a white bitmap of its size.
  void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette);
  // Builds the picture from a clipboard bitmap, without transparency.
  void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette);

 private:
  void DrawOpaque(HDC dc, const RECT& rect) const;
  void DrawKeyColour(HDC dc, const RECT& rect) const;
  void DrawPerPixel(HDC dc, const RECT& rect) const;
  PerPixelSource PerPixelPixels() const;
  void BuildFromBitmap(HBITMAP bitmap, bool transparent, COLORREF transparentColour);

  TPngPicture picture_;
};

// Makes "TPngPicture" (extension PNG) known to picture data; once per process is enough.
void RegisterPngPictureClass();

}  // namespace vantrell
