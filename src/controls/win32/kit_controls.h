#pragma once
// Makes the component kit's classes known to window definitions (TvEdit, TvFilenameEdit,
// TvDirectoryEdit, TvLabelFX, TvBitBtn, ...), after the layer's standard controls.
namespace vantrell {

void RegisterKitControls();

}  // namespace vantrell
