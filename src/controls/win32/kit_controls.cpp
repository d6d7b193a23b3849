#include "controls/win32/kit_controls.h"

#include "controls/win32/effect_label.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/control_classes.h"
#include "ui/win32/edit.h"
#include "ui/win32/standard_controls.h"

namespace vantrell {

void RegisterKitControls() {
  RegisterStandardControls();
  RegisterControlClassOf<Edit>("TvEdit");
  RegisterControlClassOf<Edit>("TvFilenameEdit");
  RegisterControlClassOf<Edit>("TvDirectoryEdit");
  RegisterControlClassOf<BitBtn>("TvBitBtn");
  RegisterControlClassOf<TvLabel>("TvLabel");
  RegisterControlClassOf<TvLabelFX>("TvLabelFX");
}

}  // namespace vantrell
