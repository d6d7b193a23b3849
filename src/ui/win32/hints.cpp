#include "ui/win32/hints.h"

#include <commctrl.h>

#include <string>

#include "ui/win32/application.h"
#include "ui/win32/win_control.h"

namespace vantrell {

namespace {

TTTOOLINFOA ToolFor(Control& control) {
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  if (control.IsWindowed()) {
    HWND window = static_cast<WinControl&>(control).Handle();
    tool.uFlags |= TTF_IDISHWND;
    tool.hwnd = GetParent(window);
    tool.uId = reinterpret_cast<UINT_PTR>(window);
  } else {
    const Bounds& b = control.GetBounds();
    tool.hwnd = control.Parent()->Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(&control);
    tool.rect = {b.left, b.top, b.Right(), b.Bottom()};
  }
  return tool;
}

// A windowless child is drawn on its parent's window and so already shows the parent's hint; a
// child window without a hint of its own takes its parent's, or the pointer over it (a browse
// field's button) would show none.
std::string ShownHint(const Control& control, const std::string& parentHint) {
  if (!control.Hint().empty()) return control.ShowHint() ? control.Hint() : std::string();
  return control.IsWindowed() ? parentHint : std::string();
}

}  // namespace

Hints::~Hints() {
  if (tooltip_) DestroyWindow(tooltip_);
}

void Hints::Attach(WinControl& form) {
  if (tooltip_) return;
  tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                             0, 0, form.Handle(), nullptr, Application::Instance().ModuleHandle(), nullptr);
  AddTools(form, "");
}

void Hints::AddTools(WinControl& parent, const std::string& parentHint) {
  for (Control* child : parent.Children()) {
    const std::string hint = ShownHint(*child, parentHint);
    AddTool(*child, hint);
    if (auto* windowed = dynamic_cast<WinControl*>(child)) AddTools(*windowed, hint);
  }
}

void Hints::AddTool(Control& control, const std::string& hint) {
  if (!tooltip_ || hint.empty() || !control.Parent()) return;
  TTTOOLINFOA tool = ToolFor(control);
  std::string text = hint;
  tool.lpszText = text.data();
  SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void Hints::UpdateTool(Control& control) {
  if (!tooltip_ || control.IsWindowed() || !control.ShowHint() || !control.Parent()) return;
  TTTOOLINFOA tool = ToolFor(control);
  SendMessageA(tooltip_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace vantrell
