#pragma once
// Controls the main window adds to its title strip in code, after the form placed the
// designed ones: placed by bounds designed at 96 dots per inch, kept for later scale changes.
#include <windows.h>

#include <string>

#include "ui/geometry.h"
#include "ui/win32/control.h"
#include "ui/win32/form.h"
#include "ui/win32/label.h"
#include "ui/win32/win_control.h"

namespace vantrell {

// The controls right of the title, as designed: a column this wide, this far from the strip's
// right edge, with captions at their left.
inline constexpr int kTitleControlsRightMargin = 16;
inline constexpr int kTitleControlsWidth = 200;
inline constexpr int kTitleControlHeight = 21;  // as high as a closed drop-down list or a field
inline constexpr int kTitleCaptionGap = 6;
inline constexpr int kTitleCaptionTextOffset = 4;  // puts a caption on the line of its control's text

// A control of the strip that is reached by its keys and not by Tab: the first focus stays on the
// name field, and Tab goes round the fields and the list as before.
template <typename Base>
class UntabbedControl : public Base {
 public:
  using Base::Base;

 protected:
  void FillCreateParams(typename Base::CreateParams& params) override {
    Base::FillCreateParams(params);
    params.style &= ~WS_TABSTOP;
  }
};

// Keeps `designed` for the form's later scale changes and places the control at its scale now.
void PlaceAtFormScale(const Form& form, Control& control, const Bounds& designed);

// A length of the form's scale as designed at 96 dots per inch.
int UnscaledLength(const Form& form, int length);

void ShowItsHint(Control& control, const std::string& hint);

// A caption whose mnemonic focuses `target`, ending `gap` left of `rightEdge` on the line `top`
// (all as designed), anchored as the controls right of the title are.
Label& AddCaptionLeftOf(Form& form, WinControl& strip, WinControl& target, const std::string& text, int rightEdge,
                        int top, int gap);

}  // namespace vantrell
