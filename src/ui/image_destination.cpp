#include "ui/image_destination.h"

namespace vantrell {
namespace {

struct Size {
  int width = 0;
  int height = 0;
};

// Fits a w : h picture into the client with its aspect ratio, filling the client along the
// picture's longer side first.
Size Proportional(int w, int h, int cw, int ch) {
  const double ratio = double(w) / h;
  Size s;
  if (w > h) {
    s = {cw, int(cw / ratio)};
    if (s.height > ch) s = {int(ch * ratio), ch};
  } else {
    s = {int(ch * ratio), ch};
    if (s.width > cw) s = {cw, int(cw / ratio)};
  }
  return s;
}

}  // namespace

Bounds ImageDestination(int w, int h, int cw, int ch, ImageFit fit) {
  Size size{w, h};
  if (fit.stretch || (fit.proportional && (w > cw || h > ch))) {
    size = fit.proportional && w > 0 && h > 0 ? Proportional(w, h, cw, ch) : Size{cw, ch};
  }
  Bounds out{0, 0, size.width, size.height};
  if (fit.center) {
    out.left = (cw - size.width) / 2;
    out.top = (ch - size.height) / 2;
  }
  return out;
}

bool CoversClient(const Bounds& d, int cw, int ch) {
  return d.left <= 0 && d.top <= 0 && d.Right() >= cw && d.Bottom() >= ch;
}

}  // namespace vantrell
