#include "ui/win32/win_control.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "graphics/win32/gdi.h"
#include "ui/alignment.h"
#include "ui/property_table.h"
#include "ui/property_values.h"
#include "ui/win32/application.h"
#include "ui/win32/code_page_text.h"
#include "ui/win32/form.h"
#include "ui/win32/window_accessible.h"
#include "ui/win32/windowless_accessibility.h"

namespace vantrell {

namespace {

constexpr char kObjectProperty[] = "VantrellControl";
constexpr char kWindowClass[] = "VantrellWindow";
constexpr UINT_PTR kSubclassId = 1;

void RegisterOwnWindowClass(WNDPROC procedure) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // A resized window repaints whole: its bevels and centred children move with its size.
  windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = Application::Instance().ModuleHandle();
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  windowClass.hIcon = LoadIconA(windowClass.hInstance, "MAINICON");
  // Loaded at its size here: left to the system, it is made by reading the icon again and scaling.
  windowClass.hIconSm = static_cast<HICON>(LoadImageA(windowClass.hInstance, "MAINICON", IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  RegisterClassExA(&windowClass);
  registered = true;
}

// Moves the hovered or pressed mark to `child`, telling assistive technology of the state of
// the control that lost it and of the one that got it.
void MoveMark(Control*& mark, Control* child) {
  Control* before = std::exchange(mark, child);
  if (before == child) return;
  if (before) NotifyAccessibleEvent(*before, EVENT_OBJECT_STATECHANGE);
  if (child) NotifyAccessibleEvent(*child, EVENT_OBJECT_STATECHANGE);
}

}  // namespace

WinControl::WinControl(Component* owner) : Control(owner) {}

WinControl::~WinControl() {
  // Children go with their owner; here only the window itself. A child that outlives
  // this control must not point at a parent that is gone.
  hovered_ = nullptr;
  pressed_ = nullptr;
  std::vector<Control*> children = std::move(children_);
  children_.clear();
  for (Control* child : children) child->SetParent(nullptr);
  if (handle_) DestroyWindow(handle_);
}

WinControl* WinControl::FromHandle(HWND window) {
  return window ? static_cast<WinControl*>(GetPropA(window, kObjectProperty)) : nullptr;
}

HWND WinControl::Handle() {
  if (!handle_) CreateHandle();
  return handle_;
}

void WinControl::FillCreateParams(CreateParams& params) {
  if (Parent()) params.parent = Parent()->Handle();
  if (Visible()) params.style |= WS_VISIBLE;
  if (!Enabled()) params.style |= WS_DISABLED;
}

void WinControl::CreateHandle() {
  if (handle_) return;
  CreateParams params;
  FillCreateParams(params);
  Application& application = Application::Instance();
  const char* className = params.className;
  if (!className) {
    RegisterOwnWindowClass(&WinControl::OwnWindowProc);
    className = kWindowClass;
  }
  HWND window = params.unicode
                    ? CreateWindowExW(params.exStyle, WideText(className).c_str(), WideText(Caption()).c_str(),
                                      params.style, Left(), Top(), Width(), Height(), params.parent, params.id,
                                      application.ModuleHandle(), this)
                    : CreateWindowExA(params.exStyle, className, Caption().c_str(), params.style, Left(), Top(),
                                      Width(), Height(), params.parent, params.id, application.ModuleHandle(), this);
  if (!window) throw Exception("Error creating window of " + Name());
  if (!handle_) {  // our own class took it already at WM_NCCREATE
    handle_ = window;
    SetPropA(window, kObjectProperty, this);
  }
  if (params.className) {
    SetWindowSubclass(window, &WinControl::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    subclassed_ = true;
  }
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont().Handle()), FALSE);
  HandleCreated();

  std::vector<WinControl*> windowed;
  for (Control* child : children_) {
    if (auto* w = dynamic_cast<WinControl*>(child)) windowed.push_back(w);
  }
  // Windows are stacked in creation order, and Tab follows the stacking.
  std::stable_sort(windowed.begin(), windowed.end(),
                   [](WinControl* a, WinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (WinControl* child : windowed) child->CreateHandle();
  AlignControls();
}

void WinControl::HandleCreated() {}

void WinControl::ForgetHandle() {
  if (!handle_) return;
  RemovePropA(handle_, kObjectProperty);
  if (subclassed_) RemoveWindowSubclass(handle_, &WinControl::SubclassProc, kSubclassId);
  subclassed_ = false;
  handle_ = nullptr;
}

void WinControl::InsertChild(Control* child) {
  children_.push_back(child);
  if (handle_ && !child->IsWindowed()) InvalidateArea(child->GetBounds());
}

void WinControl::RemoveChild(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  if (hovered_ == child) hovered_ = nullptr;
  if (pressed_ == child) pressed_ = nullptr;
  if (handle_ && !child->IsWindowed()) InvalidateArea(child->GetBounds());
}

Bounds WinControl::ClientBounds() {
  // A form laid out again at its designed size reads its controls as it did before they had
  // windows, so the rules taken then match those taken at creation.
  const Form* form = ParentForm();
  if (handle_ && !(form && form->Rescaling())) {
    RECT client;
    GetClientRect(handle_, &client);
    return {0, 0, client.right, client.bottom};
  }
  return {0, 0, Width(), Height()};
}

void WinControl::AlignControls() {
  std::vector<Align> kinds;
  for (Control* child : children_) kinds.push_back(child->Visible() ? child->GetAlign() : Align::None);
  AlignmentArea remaining(AlignArea());
  for (std::size_t i : AlignmentOrder(kinds)) {
    children_[i]->SetBounds(remaining.Place(kinds[i], children_[i]->GetBounds()));
  }

  Bounds client = ClientBounds();
  if (client.width == lastClientWidth_ && client.height == lastClientHeight_) return;
  bool first = lastClientWidth_ < 0;
  lastClientWidth_ = client.width;
  lastClientHeight_ = client.height;
  if (first) return;  // the rules were taken at this size
  for (Control* child : children_) child->ParentResized(client.width, client.height);
}

bool WinControl::CanFocus() { return Showing() && ParentForm() && Handle(); }

void WinControl::SetFocus() {
  if (HWND window = Handle()) ::SetFocus(window);
}

bool WinControl::Focused() { return handle_ && GetFocus() == handle_; }

void WinControl::InvalidateArea(const Bounds& area) {
  if (!handle_) return;
  RECT rect{area.left, area.top, area.Right(), area.Bottom()};
  InvalidateRect(handle_, &rect, FALSE);
}

void WinControl::Invalidate() {
  if (handle_) InvalidateRect(handle_, nullptr, FALSE);
}

void WinControl::Update() {
  if (handle_) UpdateWindow(handle_);
}

void WinControl::RefreshCursor() {
  POINT point;
  if (handle_ && GetCursorPos(&point) && WindowFromPoint(point) == handle_) {
    SendMessageA(handle_, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

void WinControl::BoundsChanged() {
  if (handle_) {
    // No copy of the old pixels: the window repaints at its new place, and the parent at
    // the place it left.
    SetWindowPos(handle_, nullptr, Left(), Top(), Width(), Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  } else if (!Loading()) {
    AlignControls();
  }
}

void WinControl::VisibleChanged() {
  if (handle_) ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
}

void WinControl::EnabledChanged() {
  if (handle_) EnableWindow(handle_, Enabled());
}

void WinControl::FontChanged() {
  if (handle_) SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(GetFont().Handle()), TRUE);
  for (Control* child : children_) child->ParentFontChanged();
}

void WinControl::CaptionChanged() {
  if (handle_) SetWindowTextA(handle_, Caption().c_str());
}

void WinControl::ColorChanged() { Invalidate(); }

void WinControl::PaintBackground(HDC dc, const RECT& client) {
  GdiObject<HBRUSH> brush(CreateSolidBrush(ColorToRgb(Color())));
  FillRect(dc, &client, brush.Get());
}

void WinControl::PaintWindow() {
  PaintDc paint(handle_);
  const HDC screen = paint.Get();
  RECT client;
  GetClientRect(handle_, &client);
  const RECT& dirty = paint.Dirty();
  const int width = dirty.right - dirty.left;
  const int height = dirty.bottom - dirty.top;
  if (width > 0 && height > 0) {
    // The buffer covers only what is repainted: a whole-window bitmap on every paint is memory
    // the allocator keeps. Drawing stays in client coordinates; the buffer starts at `dirty`.
    MemoryDc memory(screen);
    GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, width, height));
    SelectedObject selected(memory.Get(), bitmap.Get());
    SetWindowOrgEx(memory.Get(), dirty.left, dirty.top, nullptr);
    PaintBackground(memory.Get(), client);
    for (Control* child : children_) {
      if (child->IsWindowed() || !child->Visible()) continue;
      const Bounds& b = child->GetBounds();
      RECT area{b.left, b.top, b.Right(), b.Bottom()};
      RECT unused;
      if (!IntersectRect(&unused, &area, &dirty)) continue;
      int saved = SaveDC(memory.Get());
      IntersectClipRect(memory.Get(), area.left, area.top, area.right, area.bottom);
      SetViewportOrgEx(memory.Get(), b.left, b.top, nullptr);
      child->Paint(memory.Get());
      RestoreDC(memory.Get(), saved);
    }
    BitBlt(screen, dirty.left, dirty.top, width, height, memory.Get(), dirty.left, dirty.top, SRCCOPY);
  }
}

Control* WinControl::WindowlessChildAt(int x, int y) {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* child = *it;
    if (child->IsWindowed() || !child->Visible() || !child->Enabled()) continue;
    if (child->GetBounds().Contains(x, y)) return child;
  }
  return nullptr;
}

LRESULT WinControl::HandleMouse(UINT message, LPARAM lParam) {
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_MOUSEMOVE: {
      // Re-armed on every move: the first request does not always take.
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
      TrackMouseEvent(&track);
      Control* under = WindowlessChildAt(x, y);
      if (under != hovered_) {
        Control* left = hovered_;
        MoveMark(hovered_, under);
        if (left) left->MouseLeave();
        if (under) under->MouseEnter();
      }
      if (hovered_) hovered_->MouseMove(x - hovered_->Left(), y - hovered_->Top());
      break;
    }
    case WM_MOUSELEAVE:
      if (Control* left = hovered_) {
        MoveMark(hovered_, nullptr);
        left->MouseLeave();
      }
      break;
    case WM_LBUTTONDOWN:
      MoveMark(pressed_, WindowlessChildAt(x, y));
      if (pressed_) SetCapture(handle_);
      break;
    case WM_LBUTTONUP: {
      Control* pressed = pressed_;
      MoveMark(pressed_, nullptr);
      if (GetCapture() == handle_) ReleaseCapture();
      if (pressed && WindowlessChildAt(x, y) == pressed) pressed->Click();
      break;
    }
    case WM_LBUTTONDBLCLK:
      if (Control* under = WindowlessChildAt(x, y)) under->DblClick();
      break;
  }
  return 0;
}

LRESULT WinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == AccessibleActionMessage()) {
    RunAccessibleAction(*this, wParam);
    return 0;
  }
  switch (message) {
    case WM_GETOBJECT:
      // A screen reader reaches the controls drawn without windows, and a field's caption,
      // through the window's own object.
      if (static_cast<LONG>(lParam) == OBJID_CLIENT && AnswersForItsClientArea(*this)) {
        if (LRESULT answer = AnswerAccessibleObject(handle_, wParam)) return answer;
      }
      break;
    case WM_COMMAND:
      if (lParam) {
        if (WinControl* child = FromHandle(reinterpret_cast<HWND>(lParam)); child && child != this) {
          if (child->HandleCommand(HIWORD(wParam))) return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (WinControl* child = FromHandle(header->hwndFrom); child && child != this) {
        LRESULT result = 0;
        if (child->HandleNotify(header, result)) return result;
      }
      break;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (WinControl* child = FromHandle(item->hwndItem); child && child != this) {
        if (child->HandleDrawItem(*item)) return TRUE;
      }
      break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
      if (WinControl* child = FromHandle(reinterpret_cast<HWND>(lParam)); child && child != this) {
        if (HBRUSH brush = child->HandleControlColor(reinterpret_cast<HDC>(wParam))) {
          return reinterpret_cast<LRESULT>(brush);
        }
      }
      break;
    case WM_SIZE: {
      LRESULT result = DefaultHandler(message, wParam, lParam);
      AlignControls();
      Resized();
      return result;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      keysDown_.set(wParam & 0xFF);
      RaiseEvent(OnKeyDown);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      LRESULT result = DefaultHandler(message, wParam, lParam);
      if (keysDown_.test(wParam & 0xFF)) {
        keysDown_.reset(wParam & 0xFF);
        RaiseEvent(OnKeyUp);
      }
      return result;
    }
    case WM_SETFOCUS:
      // A key held when the focus arrived went down elsewhere.
      keysDown_.reset();
      break;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) == handle_ && LOWORD(lParam) == HTCLIENT) {
        int cursor = hovered_ ? hovered_->Cursor() : Cursor();
        if (cursor != crDefault) {
          ::SetCursor(Application::Instance().CursorHandle(cursor, Dpi()));
          return TRUE;
        }
      }
      break;
  }
  if (!subclassed_) {
    switch (message) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        PaintWindow();
        return 0;
      case WM_MOUSEMOVE:
      case WM_MOUSELEAVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
        return HandleMouse(message, lParam);
    }
  }
  return DefaultHandler(message, wParam, lParam);
}

LRESULT WinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  if (subclassed_) return DefSubclassProc(handle_, message, wParam, lParam);
  return DefWindowProcA(handle_, message, wParam, lParam);
}

LRESULT WinControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    LRESULT result = DefaultHandler(message, wParam, lParam);
    ForgetHandle();
    return result;
  }
  try {
    return HandleMessage(message, wParam, lParam);
  } catch (...) {
    Application::Instance().HandleException(std::current_exception());
    return 0;
  }
}

LRESULT CALLBACK WinControl::OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WinControl* control = FromHandle(window);
  if (!control && message == WM_NCCREATE) {
    control = static_cast<WinControl*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    control->handle_ = window;
    SetPropA(window, kObjectProperty, control);
  }
  if (!control) return DefWindowProcA(window, message, wParam, lParam);
  return control->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK WinControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR data) {
  auto* control = reinterpret_cast<WinControl*>(data);
  if (!control || control->handle_ != window) return DefSubclassProc(window, message, wParam, lParam);
  return control->Dispatch(message, wParam, lParam);
}

bool WinControl::SetProperty(const DefProperty& property) {
  static const PropertyTable<WinControl> kProperties{
      {"TabOrder", Stores(&WinControl::tabOrder_, IntegerValue)},
      {"TabStop", kIgnored},  // windows that take focus always have it
  };
  return kProperties.Set(*this, property) || Control::SetProperty(property);
}

}  // namespace vantrell
