#pragma once
// Form: a top-level window built from its window definition, with its event handlers
// wired by name, shown normally or modally.
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/dpi_scaling.h"
#include "ui/form_definition.h"
#include "ui/property_values.h"
#include "ui/win32/hints.h"
#include "ui/win32/win_control.h"

namespace vantrell {

enum class WindowState { Normal, Maximized };
enum class BorderStyle { Sizeable, Dialog, Single };
enum class FormPosition { Designed, ScreenCenter };

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

struct ClientSizeAt96 {
  int width = 0;
  int height = 0;
};

class Form : public WinControl {
 public:
  explicit Form(Component* owner = nullptr);
  ~Form() override;

  // Reads the window definition stored as RCDATA resource `resourceName`, makes every
  // control, creates the (hidden) window and runs OnCreate.
  void CreateFromResource(const std::string& resourceName);
  void CreateFromDefinition(const DefObject& definition);

  void Show();
  void Hide();
  int ShowModal();
  void Close();
  bool Modal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }

  int ClientWidth();
  int ClientHeight();
  // For forms built in code rather than from a definition; take effect when the window is made.
  void SetClientSize(int width, int height);
  // The smallest client area the user can size the window to (0 by 0: no limit but the platform's).
  void SetMinimumClientSize(int width, int height);
  void SetBorderStyle(BorderStyle style) { borderStyle_ = style; }
  void SetPosition(FormPosition position) { position_ = position; }
  WindowState GetWindowState() const { return windowState_; }
  Hints& GetHints() { return hints_; }
  int ScreenDpi() const { return screenDpi_; }
  // True while the form lays its controls out again at their designed size for a new scale.
  bool Rescaling() const { return rescaling_; }
  // True while the controls are put back at their designed bounds: no anchor acts then.
  bool AnchorsHeld() const { return anchorsHeld_; }
  // Takes the scale of the screen the form is to be shown on, before its window exists: the
  // designed bounds and fonts then come out at that scale. Forms built from a definition do it
  // themselves; one built in code calls it before it measures anything.
  void AdoptScreenDpi();

  // Points `control` at the control of that name once the definition is read, before the form
  // or any control uses it; a definition without it, or with one that is not a T, is at fault
  // and the form is not made. The code then uses its controls through such members.
  template <typename T>
  void BindControl(const std::string& name, T*& control) {
    bindings_.push_back({name, [&control](Component& found) { return (control = dynamic_cast<T*>(&found)) != nullptr; }});
  }

  // The handler of that name; a definition naming an unknown one is at fault.
  Event Handler(const std::string& name, int line) const;

  Bounds ClientBounds() override;
  bool SetProperty(const DefProperty& property) override;

  Event OnCreate;

 protected:
  void RegisterHandler(const std::string& name, Event handler);
  void FillCreateParams(CreateParams& params) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Enter and Esc as the dialog manager reports them (IDOK, IDCANCEL).
  virtual void DialogKey(WORD /*id*/) {}
  void VisibleChanged() override;
  void BoundsChanged() override;

 private:
  struct ControlBinding {
    std::string name;
    std::function<bool(Component& found)> take;  // false: not of the class the form needs
  };

  void LoadChildren(WinControl& parent, const DefObject& definition);
  void BindControls(const DefObject& definition);
  void ApplyProperties(Component& component, const DefObject& definition);
  void CentreOnScreen();
  void LimitTracking(MINMAXINFO& limits);
  // The scaling, in form_scaling.cpp.
  int DpiOfScreenToShowOn();
  // Every designed number at the form's scale: the client size, the controls' bounds, fonts.
  void ScaleDesign();
  // WM_DPICHANGED: lays everything out as if made at `dpi`, then takes the suggested place.
  void ChangeDpi(int dpi, const RECT& suggested);
  // WM_SETTINGCHANGE, WM_SYSCOLORCHANGE: a high-contrast theme on or off, or new system colours,
  // repaint the form and every child at once.
  void FollowSystemColours(UINT message);
  void LayOutAtDesignSize();
  // Shrinks the client size the layout is worked out for to what the screen holds.
  void FitToScreen(HMONITOR monitor);
  // The outer size for the client size, frame included; within the work area of `monitor`
  // unless it is null.
  SIZE OuterSizeFor(DWORD style, DWORD exStyle, HMONITOR monitor) const;

  std::map<std::string, Event> handlers_;
  std::vector<ControlBinding> bindings_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  // As the definition gave them, at 96 dpi; null for a form built in code, which sizes itself.
  std::optional<ClientSizeAt96> designClient_;
  int minimumClientWidth_ = 0;
  int minimumClientHeight_ = 0;
  WindowState windowState_ = WindowState::Normal;
  BorderStyle borderStyle_ = BorderStyle::Sizeable;
  FormPosition position_ = FormPosition::Designed;
  bool modal_ = false;
  int modalResult_ = mrNone;
  HWND savedFocus_ = nullptr;
  int screenDpi_ = kDesignDpi;
  bool rescaling_ = false;
  bool anchorsHeld_ = false;
  // A form from a definition shows its controls' hints, from its first showing on.
  bool showsHints_ = false;
  Hints hints_;
};

// A property row (see ui/property_table.h) that wires a control's event to the handler its parent
// form registered under the name the definition gives; a control on no form keeps it unset.
template <typename Owner>
auto HandledByParentForm(Event Owner::*event) {
  return [event](Owner& control, const DefProperty& property) {
    if (Form* form = control.ParentForm()) control.*event = form->Handler(IdentifierValue(property), property.line);
  };
}

// The text of an RCDATA resource of the program.
std::string LoadTextResource(const std::string& name);

}  // namespace vantrell
