#pragma once
// What the drawing tests draw on and read back: a 32-bit top-down DIB section selected into
// a memory device context, and small bitmap files made by the tests.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graphics/win32/dib_surface.h"
#include "graphics/win32/gdi.h"

namespace vantrell::test {

class PixelCanvas {
 public:
  PixelCanvas(int width, int height, COLORREF fill);

  HDC Dc() const { return dc_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Fill(COLORREF colour);
  // The pixel as 0x00BBGGRR, read from the section's memory.
  COLORREF Pixel(int x, int y) const;
  void SetPixelAt(int x, int y, COLORREF colour);
  // The window's client area, as it is on the screen now, from its top-left corner.
  void CopyFromWindow(HWND window);
  // How many pixels of the rectangle satisfy `test`.
  int Count(const RECT& area, const std::function<bool(COLORREF)>& test) const;

 private:
  int width_;
  int height_;
  DibSurface section_;
  MemoryDc dc_;
  SelectedObject selected_;
  std::uint32_t* bits_ = nullptr;
};

// A bottom-up 24-bit bitmap file whose pixel (x, y), counted from the top, is colour(x, y).
std::vector<std::uint8_t> BitmapFile(int width, int height, const std::function<COLORREF(int, int)>& colour);
// Picture data of an image control: class-name length, class name, then `own` bytes.
std::vector<std::uint8_t> PictureData(const std::string& className, const std::vector<std::uint8_t>& own);
// A TBitmap's own data: the file with its 4-byte little-endian length before it.
std::vector<std::uint8_t> WithLength(const std::vector<std::uint8_t>& file);
// Bytes as a window definition's {hex} block.
std::string HexBlock(const std::vector<std::uint8_t>& bytes);

inline int Red(COLORREF c) { return GetRValue(c); }
inline int Green(COLORREF c) { return GetGValue(c); }
inline int Blue(COLORREF c) { return GetBValue(c); }

}  // namespace vantrell::test
