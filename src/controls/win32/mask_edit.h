#pragma once
// TvMaskEdit: with no edit mask a plain edit with a bound label, which draws its text itself
// while it does not hold the focus (the platform edit paints only while focused).
#include "controls/win32/tv_edit.h"
#include "ui/win32/label.h"

namespace vantrell {

class TvMaskEdit : public TvEdit {
 public:
  explicit TvMaskEdit(Component* owner);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Width kept free of text at the right edge of the unfocused painting.
  virtual int ButtonAreaWidth() { return 0; }

  TextAlignment textAlignment_ = TextAlignment::Left;

 private:
  // Paints the text over what the platform edit drew, while the field is not focused.
  void PaintUnfocused();
};

}  // namespace vantrell
