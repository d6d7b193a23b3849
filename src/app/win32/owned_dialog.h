#pragma once
// A dialog of the program's own window definition: owned by the window it was opened from,
// like every other dialog of the program, and answering Enter and Esc with its buttons.
#include "ui/win32/form.h"

namespace vantrell {

class OwnedDialog : public Form {
 protected:
  void FillCreateParams(CreateParams& params) override;
  void DialogKey(WORD id) override;
};

}  // namespace vantrell
