#pragma once
// TBitmap: a picture held as a platform bitmap. In picture data it is stored as a 4-byte
// little-endian length followed by a bitmap file of that many bytes. It draws its bitmap
// stretched into the rectangle it is given (an image control that does not stretch gives
// the bitmap's own size); with its transparent flag set, pixels of the transparent colour
// show what lies beneath.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "graphics/bgra_view.h"
#include "graphics/win32/gdi.h"
#include "ui/win32/picture.h"

namespace vantrell {

class TBitmap : public TGraphic {
 public:
  void Draw(HDC dc, const RECT& rect) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Empty() const override { return !handle_; }
  bool Transparent() const override { return TransparentFlag(); }
  void LoadFromData(std::span<const std::uint8_t> data) override;
  std::unique_ptr<TGraphic> FromFile(std::span<const std::uint8_t> file) const override;
  // Opaque: the fourth bytes of the copy are 255. See-through colours are kept as they are.
  std::unique_ptr<TGraphic> Resized(int width, int height) const override;
  // The copy as a 32-bit section; with `withOpacity` the fourth bytes are resized as opacity.
  std::unique_ptr<TBitmap> ResizedBitmap(int width, int height, bool withOpacity) const;

  // A complete bitmap file ("BM" header, bitmap description, pixels).
  void LoadFromBitmapFile(std::span<const std::uint8_t> file);

  HBITMAP Handle() const { return handle_.Get(); }
  // Null empties the picture.
  void SetHandle(GdiObject<HBITMAP> bitmap);
  // A new bitmap compatible with the screen, filled white.
  void SetSize(int width, int height);

  // The colour that is see-through while the transparent flag is set: the one set, or
  // else the lower-left pixel's.
  COLORREF TransparentColor() const;
  void SetTransparentColor(COLORREF colour) { transparentColour_ = colour; }

  // Turns the bitmap into a 32-bit top-down section with the same picture, so that its
  // fourth bytes can carry opacity.
  void SetPixelFormat32();
  // The pixels of the section SetPixelFormat32 made; an empty view for any other bitmap.
  BgraView Pixels() const;

  // The clipboard's bitmap format: a copy of the bitmap the caller then owns.
  void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const;
  void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette);

 private:
  GdiObject<HBITMAP> handle_;
  int width_ = 0;
  int height_ = 0;
  std::optional<COLORREF> transparentColour_;
  BgraView pixels_;
};

// Makes "TBitmap" (extension bmp) known to picture data; once per process is enough.
void RegisterBitmapPictureClass();

}  // namespace vantrell
