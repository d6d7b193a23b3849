#include "ui/win32/key_colour_draw.h"

#include "graphics/win32/gdi.h"

namespace vantrell {

namespace {

// A bitmap selected into a memory device context of its own for one scope.
struct ScratchBitmap {
  ScratchBitmap(HDC compatibleWith, HBITMAP made) : bitmap(made), dc(compatibleWith), selected(dc.Get(), made) {}
  GdiObject<HBITMAP> bitmap;
  MemoryDc dc;
  SelectedObject selected;
};

}  // namespace

void DrawKeyColoured(HDC dc, const RECT& rect, HDC imageDc, int imageWidth, int imageHeight, COLORREF key) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return;
  ScratchBitmap mask(dc, CreateBitmap(width, height, 1, 1, nullptr));
  ScratchBitmap inverse(dc, CreateBitmap(width, height, 1, 1, nullptr));
  ScratchBitmap composition(dc, CreateCompatibleBitmap(dc, width, height));

  // Against the key as background colour, the key's pixels become 1 in the mask.
  COLORREF background = SetBkColor(imageDc, key);
  StretchBlt(mask.dc.Get(), 0, 0, width, height, imageDc, 0, 0, imageWidth, imageHeight, SRCCOPY);
  SetBkColor(imageDc, background);
  BitBlt(inverse.dc.Get(), 0, 0, width, height, mask.dc.Get(), 0, 0, NOTSRCCOPY);

  // What lies beneath survives where the picture is see-through ...
  BitBlt(composition.dc.Get(), 0, 0, width, height, dc, rect.left, rect.top, SRCCOPY);
  BitBlt(composition.dc.Get(), 0, 0, width, height, mask.dc.Get(), 0, 0, SRCAND);
  // ... and the picture, its key colour turned black, is laid over it.
  StretchBlt(imageDc, 0, 0, imageWidth, imageHeight, inverse.dc.Get(), 0, 0, width, height, SRCAND);
  StretchBlt(composition.dc.Get(), 0, 0, width, height, imageDc, 0, 0, imageWidth, imageHeight, SRCPAINT);

  BitBlt(dc, rect.left, rect.top, width, height, composition.dc.Get(), 0, 0, SRCCOPY);
}

}  // namespace vantrell
