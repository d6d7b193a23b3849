#pragma once
// A contact sheet of all the artwork, enlarged and laid over the panel colour of the main
// window, so changes to the drawings can be looked at.
#include "bytes.h"

namespace vantrell::art {

Bytes PreviewSheet();

}  // namespace vantrell::art
