#include "ui/win32/status_bar.h"

#include <commctrl.h>

#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

StatusBar::StatusBar(Component* owner) : WinControl(owner) {}

void StatusBar::FillCreateParams(CreateParams& params) {
  WinControl::FillCreateParams(params);
  params.className = STATUSCLASSNAMEA;
  // Placed by our own alignment, not by the control itself. No size grip: the bar lies in a
  // panel, where a grip would size the panel; the window's frame sizes the window.
  params.style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
}

void StatusBar::HandleCreated() {
  SendMessageA(handle_, SB_SIMPLE, TRUE, 0);
  CaptionChanged();
}

void StatusBar::CaptionChanged() {
  if (handle_) SendMessageA(handle_, SB_SETTEXTA, 255 /* the simple part */, reinterpret_cast<LPARAM>(Caption().c_str()));
}

bool StatusBar::SetProperty(const DefProperty& property) {
  static const PropertyTable<StatusBar> kProperties{
      {"SimplePanel",
       [](StatusBar&, const DefProperty& p) {
         if (!BooleanValue(p)) throw EDefinitionError(p.line, "only the simple panel is shown");
       }},
      {"SimpleText", Calls(&StatusBar::SetCaption, StringValue)},
  };
  return kProperties.Set(*this, property) || WinControl::SetProperty(property);
}

}  // namespace vantrell
