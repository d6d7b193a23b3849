// The form's scale: its designed numbers taken at the scale of the screen it opens on, and laid
// out again when it moves to a screen of another scale (WM_DPICHANGED).
#include "ui/win32/application.h"
#include "ui/win32/form.h"
#include "ui/win32/screen_dpi.h"

namespace vantrell {

namespace {

// The control and every control on it, parents before their children.
template <typename Visit>
void ForEachControl(Control& control, const Visit& visit) {
  visit(control);
  if (auto* windowed = dynamic_cast<WinControl*>(&control)) {
    for (Control* child : windowed->Children()) ForEachControl(*child, visit);
  }
}

template <typename Visit>
void ForEachWindowed(Control& control, const Visit& visit) {
  ForEachControl(control, [&visit](Control& c) {
    if (auto* windowed = dynamic_cast<WinControl*>(&c)) visit(*windowed);
  });
}

// Suspends the window's drawing while it is laid out again, so no half-moved state shows.
class RedrawSuspended {
 public:
  explicit RedrawSuspended(HWND window) : window_(window) { SendMessageA(window_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawSuspended() {
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  RedrawSuspended(const RedrawSuspended&) = delete;
  RedrawSuspended& operator=(const RedrawSuspended&) = delete;

 private:
  HWND window_;
};

}  // namespace

int Form::DpiOfScreenToShowOn() {
  // A form owned by the main window opens on the main window's screen; the main window on the
  // primary one, where a window without a place of its own opens.
  Form* main = Application::Instance().MainForm();
  if (main && main != this && main->HandleAllocated()) return DpiOfWindow(main->Handle());
  return DpiOfMonitor(MonitorFromPoint({Left(), Top()}, MONITOR_DEFAULTTOPRIMARY));
}

void Form::AdoptScreenDpi() {
  screenDpi_ = DpiOfScreenToShowOn();
  ScaleDesign();
}

void Form::ScaleDesign() {
  if (designClient_) {
    clientWidth_ = ScaleToDpi(designClient_->width, screenDpi_);
    clientHeight_ = ScaleToDpi(designClient_->height, screenDpi_);
  }
  const int dpi = screenDpi_;
  ForEachControl(*this, [dpi](Control& control) { control.RescaleFromDesign(dpi); });
}

void Form::LayOutAtDesignSize() {
  anchorsHeld_ = true;
  ForEachWindowed(*this, [](WinControl& control) { control.ForgetClientSize(); });
  ScaleDesign();
  ForEachWindowed(*this, [](WinControl& control) { control.AlignControls(); });
  ForEachControl(*this, [](Control& control) { control.RestartAnchoring(); });
  anchorsHeld_ = false;
}

void Form::FitToScreen(HMONITOR monitor) {
  const DWORD style = GetWindowLongA(handle_, GWL_STYLE), exStyle = GetWindowLongA(handle_, GWL_EXSTYLE);
  const SIZE designed = OuterSizeFor(style, exStyle, nullptr);
  const SIZE fitted = OuterSizeFor(style, exStyle, monitor);
  clientWidth_ -= designed.cx - fitted.cx;
  clientHeight_ -= designed.cy - fitted.cy;
  bounds_.width = fitted.cx;
  bounds_.height = fitted.cy;
  ForEachWindowed(*this, [](WinControl& control) { control.AlignControls(); });
}

void Form::ChangeDpi(int dpi, const RECT& suggested) {
  RedrawSuspended suspended(handle_);
  screenDpi_ = dpi;
  // Laid out as at creation at this scale: designed, then fitted to the screen, then the form's
  // own arithmetic, all on the sizes the window would have been made with.
  rescaling_ = true;
  try {
    LayOutAtDesignSize();
    FitToScreen(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
    ForEachControl(*this, [](Control& control) { control.DpiChanged(); });
  } catch (...) {
    rescaling_ = anchorsHeld_ = false;
    throw;
  }
  rescaling_ = false;
  // A form from a definition takes the size the system suggests; one built in code has just
  // measured the size it needs.
  SIZE size{suggested.right - suggested.left, suggested.bottom - suggested.top};
  if (!designClient_) {
    size = OuterSizeFor(GetWindowLongA(handle_, GWL_STYLE), GetWindowLongA(handle_, GWL_EXSTYLE), nullptr);
  }
  SetWindowPos(handle_, nullptr, suggested.left, suggested.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // The anchors act on the real size now, also when the window kept its size.
  AlignControls();
}

}  // namespace vantrell
