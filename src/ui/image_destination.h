#pragma once
// The rectangle an image control hands to its picture: the picture's own size, or scaled to
// the control (keeping its shape when Proportional), optionally centred.
#include "ui/geometry.h"

namespace vantrell {

struct ImageFit {
  bool stretch = false;
  bool proportional = false;
  bool center = false;
};

// `pictureWidth` and `pictureHeight` are 0 without a picture; the client size is the control's.
Bounds ImageDestination(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight, ImageFit fit);

// Whether the destination covers the whole control (so an opaque picture hides what is under it).
bool CoversClient(const Bounds& destination, int clientWidth, int clientHeight);

}  // namespace vantrell
