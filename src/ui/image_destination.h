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

// `picture_width` and `picture_height` are 0 without a picture; the client size is the control's.
Bounds ImageDestination(int picture_width, int picture_height, int client_width, int client_height, ImageFit fit);

// Whether the destination covers the whole control (so an opaque picture hides what is under it).
bool CoversClient(const Bounds& destination, int client_width, int client_height);

}  // namespace vantrell
