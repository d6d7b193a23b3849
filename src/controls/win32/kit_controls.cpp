#include "controls/win32/kit_controls.h"

#include "ui/win32/control_classes.h"
#include "ui/win32/edit.h"
#include "ui/win32/standard_controls.h"

namespace vantrell {

void RegisterKitControls() {
  RegisterStandardControls();
  RegisterControlClassOf<Edit>("TvEdit");
  RegisterControlClassOf<Edit>("TvFilenameEdit");
  RegisterControlClassOf<Edit>("TvDirectoryEdit");
  // Until the effect label exists, its titles are plain kit labels.
  RegisterControlClass("TvLabelFX", [](Component* owner) { return CreateControlOfClass("TvLabel", owner); });
}

}  // namespace vantrell
