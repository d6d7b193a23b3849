#pragma once
// Drawing a picture in which one colour is see-through, with a monochrome mask and its
// inverse instead of an alpha channel.
#include <windows.h>

namespace vantrell {

// Draws the image selected in `imageDc` (imageWidth x imageHeight) stretched into `rect` of
// `dc`; every image pixel of colour `key` shows what `dc` already holds there. The image in
// `imageDc` is spoilt on the way (its key-coloured pixels turn black), so hand in a copy.
// A rectangle without extent in either direction draws nothing.
void DrawKeyColoured(HDC dc, const RECT& rect, HDC imageDc, int imageWidth, int imageHeight, COLORREF key);

}  // namespace vantrell
