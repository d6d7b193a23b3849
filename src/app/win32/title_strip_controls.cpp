#include "app/win32/title_strip_controls.h"

#include "ui/dpi_scaling.h"
#include "ui/form_definition.h"
#include "ui/mul_div.h"

namespace vantrell {

void PlaceAtFormScale(const Form& form, Control& control, const Bounds& designed) {
  control.SetDesignBounds(designed);
  control.SetBounds(ScaleBounds(designed, form.Dpi()));
}

int UnscaledLength(const Form& form, int length) { return MulDiv(length, kDesignDpi, form.Dpi()); }

void ShowItsHint(Control& control, const std::string& hint) {
  control.SetHint(hint);
  DefProperty showHint{"ShowHint", {}, 0};
  showHint.value.kind = DefValue::Kind::Identifier;
  showHint.value.text = "True";
  control.SetProperty(showHint);
}

Label& AddCaptionLeftOf(Form& form, WinControl& strip, WinControl& target, const std::string& text, int rightEdge,
                        int top, int gap) {
  auto* caption = new Label(&form);
  caption->SetParent(&strip);
  caption->SetTransparent(true);
  caption->SetCaption(text);
  caption->SetFocusControl(&target);
  const int width = UnscaledLength(form, caption->Width());
  PlaceAtFormScale(form, *caption, {rightEdge - gap - width, top, width, UnscaledLength(form, caption->Height())});
  caption->SetAnchors(akTop | akRight);
  return *caption;
}

}  // namespace vantrell
