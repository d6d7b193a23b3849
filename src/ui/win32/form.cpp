#include "ui/win32/form.h"

#include <algorithm>

#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/application.h"
#include "ui/win32/control_classes.h"
#include "ui/win32/mnemonic_focus.h"
#include "ui/win32/program_data.h"
#include "ui/win32/window_disabler.h"

namespace vantrell {

Form::Form(Component* owner) : WinControl(owner) {
  SetVisible(false);
  SetParentFont(false);
}

Form::~Form() = default;

std::string LoadTextResource(const std::string& name) {
  const std::span<const std::uint8_t> data = ProgramData(name);
  if (data.empty()) throw Exception("Resource " + name + " not found");
  return std::string(reinterpret_cast<const char*>(data.data()), data.size());
}

void Form::CreateFromResource(const std::string& resourceName) {
  CreateFromDefinition(ParseDefinition(LoadTextResource(resourceName)));
}

void Form::ApplyProperties(Component& component, const DefObject& definition) {
  for (const DefProperty& property : definition.properties) {
    if (!component.SetProperty(property)) {
      throw EDefinitionError(property.line, "unknown property " + property.name + " of " + definition.className);
    }
  }
}

void Form::LoadChildren(WinControl& parent, const DefObject& definition) {
  for (const DefObject& childDefinition : definition.children) {
    Control* child = CreateControlOfClass(childDefinition.className, this);
    if (!child) throw EDefinitionError(childDefinition.line, "unknown class " + childDefinition.className);
    child->SetName(childDefinition.name);
    child->SetLoading(true);
    child->SetParent(&parent);
    ApplyProperties(*child, childDefinition);
    child->SetDesignBounds(child->GetBounds());
    if (auto* windowed = dynamic_cast<WinControl*>(child)) LoadChildren(*windowed, childDefinition);
  }
}

void Form::BindControls(const DefObject& definition) {
  for (const ControlBinding& binding : bindings_) {
    Component* found = FindComponent(binding.name);
    if (!found) throw EDefinitionError(definition.line, definition.name + " has no control " + binding.name);
    if (!binding.take(*found)) {
      throw EDefinitionError(definition.line, "control " + binding.name + " of " + definition.name +
                                                  " is not of the class its window needs");
    }
  }
}

void Form::CreateFromDefinition(const DefObject& definition) {
  SetName(definition.name);
  SetLoading(true);
  ApplyProperties(*this, definition);
  LoadChildren(*this, definition);
  BindControls(definition);
  designClient_ = ClientSizeAt96{clientWidth_, clientHeight_};
  AdoptScreenDpi();
  // Every control now exists: size the aligned ones for the designed client area, then let
  // each finish its set-up (anchor rules are taken at these sizes).
  SetLoading(false);
  for (Component* component : Components()) component->SetLoading(false);
  AlignControls();
  Loaded();
  for (Component* component : Components()) component->Loaded();
  CreateHandle();
  showsHints_ = true;
  // An error in the creation handler is shown; the window still opens.
  try {
    RaiseEvent(OnCreate);
  } catch (...) {
    Application::Instance().HandleException(std::current_exception());
  }
}

SIZE Form::OuterSizeFor(DWORD style, DWORD exStyle, HMONITOR monitor) const {
  RECT frame{0, 0, clientWidth_, clientHeight_};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  SIZE size{frame.right - frame.left, frame.bottom - frame.top};
  // As the system makes a window no larger than it can be tracked to: a window designed wider
  // than a small screen at a large scale is laid out for the screen it has.
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor && GetMonitorInfoA(monitor, &info)) {
    size.cx = std::min<LONG>(size.cx, info.rcWork.right - info.rcWork.left);
    size.cy = std::min<LONG>(size.cy, info.rcWork.bottom - info.rcWork.top);
  }
  return size;
}

void Form::RegisterHandler(const std::string& name, Event handler) { handlers_[name] = std::move(handler); }

Event Form::Handler(const std::string& name, int line) const {
  auto found = handlers_.find(name);
  if (found == handlers_.end()) throw EDefinitionError(line, "unknown event handler " + name);
  return found->second;
}

void Form::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
}

void Form::SetMinimumClientSize(int width, int height) {
  minimumClientWidth_ = width;
  minimumClientHeight_ = height;
}

void Form::LimitTracking(MINMAXINFO& limits) {
  if (minimumClientWidth_ <= 0 && minimumClientHeight_ <= 0) return;
  RECT frame{0, 0, minimumClientWidth_, minimumClientHeight_};
  AdjustWindowRectEx(&frame, GetWindowLongA(handle_, GWL_STYLE), FALSE, GetWindowLongA(handle_, GWL_EXSTYLE));
  // Never larger than the screen it is on: a maximised window must still fit a small screen.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  LONG widest = frame.right - frame.left;
  LONG tallest = frame.bottom - frame.top;
  if (GetMonitorInfoA(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), &monitor)) {
    widest = std::min(widest, monitor.rcWork.right - monitor.rcWork.left);
    tallest = std::min(tallest, monitor.rcWork.bottom - monitor.rcWork.top);
  }
  limits.ptMinTrackSize.x = std::max<LONG>(limits.ptMinTrackSize.x, widest);
  limits.ptMinTrackSize.y = std::max<LONG>(limits.ptMinTrackSize.y, tallest);
}

int Form::ClientWidth() { return ClientBounds().width; }
int Form::ClientHeight() { return ClientBounds().height; }

Bounds Form::ClientBounds() {
  if (HandleAllocated() && !rescaling_) return WinControl::ClientBounds();
  return {0, 0, clientWidth_, clientHeight_};
}

void Form::FillCreateParams(CreateParams& params) {
  Application& application = Application::Instance();
  switch (borderStyle_) {
    case BorderStyle::Sizeable:
      params.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
      break;
    case BorderStyle::Dialog:
      params.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN;
      params.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
      break;
    case BorderStyle::Single:
      params.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
      break;
  }
  params.exStyle |= WS_EX_CONTROLPARENT;
  bool isMain = application.MainForm() == this || application.MainForm() == nullptr;
  if (isMain && application.MainFormOnTaskBar()) {
    params.exStyle |= WS_EX_APPWINDOW;
  } else if (Form* main = application.MainForm(); main && main != this && main->HandleAllocated()) {
    params.parent = main->Handle();  // owner: stays above the main window, no task-bar button
  } else {
    params.parent = application.Handle();
  }
  const SIZE size = OuterSizeFor(params.style, params.exStyle, MonitorFromPoint({Left(), Top()}, MONITOR_DEFAULTTOPRIMARY));
  bounds_.width = size.cx;
  bounds_.height = size.cy;
}

void Form::CentreOnScreen() {
  int left = (GetSystemMetrics(SM_CXSCREEN) - Width()) / 2;
  int top = (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2;
  SetBounds({left, top, Width(), Height()});
}

void Form::Show() {
  CreateHandle();
  if (position_ == FormPosition::ScreenCenter && windowState_ == WindowState::Normal) CentreOnScreen();
  SetVisible(true);
  // Activation leaves the focus on the form itself: give it to the first control instead.
  if (!IsChild(Handle(), GetFocus())) {
    if (HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE)) ::SetFocus(first);
  }
}

void Form::Hide() { SetVisible(false); }

void Form::VisibleChanged() {
  if (!HandleAllocated()) return;
  if (!Visible()) {
    ShowWindow(handle_, SW_HIDE);
  } else {
    ShowWindow(handle_, windowState_ == WindowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    SetForegroundWindow(handle_);
    // The tooltips are made once the form is on screen: no pointer can ask for them before,
    // and making them first would hold up the program's first window.
    if (showsHints_) hints_.Attach(*this);
  }
}

void Form::BoundsChanged() {
  if (HandleAllocated()) {
    SetWindowPos(handle_, nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int Form::ShowModal() {
  HWND previous = GetActiveWindow();
  modalResult_ = mrNone;
  modal_ = true;
  {
    ThreadWindowsDisabler disabled(Handle());
    try {
      Show();
      Application& application = Application::Instance();
      while (modalResult_ == mrNone && application.ProcessMessage()) {
      }
    } catch (...) {
      modal_ = false;
      Hide();
      throw;
    }
    if (modalResult_ == mrNone) modalResult_ = mrCancel;  // the loop ended by WM_QUIT
  }
  // Enabled again before hiding, so activation goes back to the window that had it.
  Hide();
  modal_ = false;
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
  return modalResult_;
}

void Form::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
  } else if (Application::Instance().MainForm() == this) {
    Hide();
    PostQuitMessage(0);
  } else {
    Hide();
  }
}

void Form::FollowSystemColours(UINT message) {
  SystemColoursChanged();
  // Only top-level windows hear of new colours; the platform's controls keep their own until told.
  if (message == WM_SYSCOLORCHANGE) {
    EnumChildWindows(
        handle_,
        [](HWND child, LPARAM) {
          SendMessageW(child, WM_SYSCOLORCHANGE, 0, 0);
          return TRUE;
        },
        0);
  }
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_COMMAND:
      if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        DialogKey(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_DPICHANGED:
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      FollowSystemColours(message);
      break;
    case WM_GETMINMAXINFO:
      LimitTracking(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_MENUCHAR:
      // Alt+key that no menu takes reaches the form here, whichever control has the focus.
      if (FocusByMnemonic(*this, static_cast<char>(LOWORD(wParam)))) return MAKELRESULT(0, MNC_CLOSE);
      break;
    case WM_WINDOWPOSCHANGED: {
      RECT window;
      GetWindowRect(handle_, &window);
      bounds_ = {window.left, window.top, window.right - window.left, window.bottom - window.top};
      break;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(handle_, focus)) savedFocus_ = focus;
      } else if (savedFocus_ && IsWindow(savedFocus_) && IsChild(handle_, savedFocus_)) {
        ::SetFocus(savedFocus_);
        return 0;
      }
      break;
  }
  return WinControl::HandleMessage(message, wParam, lParam);
}

bool Form::SetProperty(const DefProperty& property) {
  static const std::pair<std::string_view, WindowState> kStates[] = {{"wsNormal", WindowState::Normal},
                                                                     {"wsMaximized", WindowState::Maximized}};
  static const std::pair<std::string_view, BorderStyle> kBorders[] = {
      {"bsSizeable", BorderStyle::Sizeable}, {"bsDialog", BorderStyle::Dialog}, {"bsSingle", BorderStyle::Single}};
  static const std::pair<std::string_view, FormPosition> kPositions[] = {
      {"poDesigned", FormPosition::Designed}, {"poScreenCenter", FormPosition::ScreenCenter}};
  static const PropertyTable<Form> kProperties{
      {"ClientWidth", Stores(&Form::clientWidth_, IntegerValue)},
      {"ClientHeight", Stores(&Form::clientHeight_, IntegerValue)},
      {"WindowState", Stores(&Form::windowState_, Enum(kStates))},
      {"BorderStyle", Stores(&Form::borderStyle_, Enum(kBorders))},
      {"Position", Stores(&Form::position_, Enum(kPositions))},
      {"OnCreate", [](Form& form, const DefProperty& p) { form.OnCreate = form.Handler(IdentifierValue(p), p.line); }},
  };
  return kProperties.Set(*this, property) || WinControl::SetProperty(property);
}

}  // namespace vantrell
