#include "controls/win32/kit_controls.h"

#include "ui/win32/control_classes.h"
#include "ui/win32/edit.h"
#include "ui/win32/standard_controls.h"

namespace vantrell {

namespace {

template <typename T>
void Register(const char* className) {
  RegisterControlClass(className, [](Component* owner) -> Control* { return new T(owner); });
}

}  // namespace

void RegisterKitControls() {
  RegisterStandardControls();
  Register<Edit>("TvEdit");
  Register<Edit>("TvFilenameEdit");
  Register<Edit>("TvDirectoryEdit");
  // Until the effect label exists, its titles are plain kit labels.
  RegisterControlClass("TvLabelFX", [](Component* owner) { return CreateControlOfClass("TvLabel", owner); });
}

}  // namespace vantrell
