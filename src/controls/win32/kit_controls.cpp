#include "controls/win32/kit_controls.h"

#include "ui/win32/bit_btn.h"
#include "controls/win32/directory_edit.h"
#include "controls/win32/effect_label.h"
#include "controls/win32/filename_edit.h"
#include "controls/win32/glyph_bitmap.h"
#include "ui/win32/control_classes.h"
#include "ui/win32/standard_controls.h"

namespace vantrell {

void RegisterKitControls(HINSTANCE module) {
  RegisterStandardControls();
  RegisterControlClassOf<TvEdit>("TvEdit");
  RegisterControlClassOf<TvMaskEdit>("TvMaskEdit");
  RegisterControlClassOf<TvFilenameEdit>("TvFilenameEdit");
  RegisterControlClassOf<TvDirectoryEdit>("TvDirectoryEdit");
  LoadDefaultGlyphs(module);
  RegisterControlClassOf<BitBtn>("TvBitBtn");
  RegisterControlClassOf<TvLabel>("TvLabel");
  RegisterControlClassOf<TvLabelFX>("TvLabelFX");
}

}  // namespace vantrell
