#include "ui/win32/standard_controls.h"

#include "ui/win32/control_classes.h"
#include "ui/win32/edit.h"
#include "ui/win32/image.h"
#include "ui/win32/label.h"
#include "ui/win32/list_view.h"
#include "ui/win32/panel.h"
#include "ui/win32/status_bar.h"

namespace vantrell {

namespace {

template <typename T>
void Register(const char* className) {
  RegisterControlClass(className, [](Component* owner) -> Control* { return new T(owner); });
}

}  // namespace

void RegisterStandardControls() {
  // Unskinned kit panels, labels, lists and status bars are the plain platform controls.
  Register<Panel>("TPanel");
  Register<Panel>("TvPanel");
  Register<Label>("TLabel");
  // The kit's labels are transparent from the start.
  RegisterControlClass("TvLabel", [](Component* owner) -> Control* {
    auto* label = new Label(owner);
    label->SetTransparent(true);
    return label;
  });
  Register<Image>("TImage");
  Register<ListView>("TvListView");
  Register<StatusBar>("TvStatusBar");
  Register<Edit>("TEdit");
}

}  // namespace vantrell
