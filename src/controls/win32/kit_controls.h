#pragma once
// Makes the component kit's classes known to window definitions (TvEdit, TvFilenameEdit,
// TvDirectoryEdit, TvLabelFX, TvBitBtn, ...), after the layer's standard controls.
#include <windows.h>

namespace vantrell {

// `module` holds the glyph bitmaps.
void RegisterKitControls(HINSTANCE module);

}  // namespace vantrell
