#pragma once
// Makes the layer's own controls known to window definitions under the class names the
// definitions use. The component kit registers its richer classes afterwards, replacing
// entries of the same name.
namespace vantrell {

void RegisterStandardControls();

}  // namespace vantrell
