#include "controls/win32/dialog_placement.h"

#include "ui/win32/application.h"
#include "ui/win32/form.h"

namespace vantrell {

namespace {

Bounds BoundsOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

}  // namespace

void PlaceDialogOnMonitor(HWND dialog, HWND reference, DialogPlacementRule rule, UINT flags) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT current;
  if (!GetMonitorInfoA(MonitorFromWindow(reference, MONITOR_DEFAULTTONEAREST), &monitor) ||
      !GetWindowRect(dialog, &current)) {
    return;
  }
  const Bounds placed = rule(BoundsOf(monitor.rcMonitor), BoundsOf(current));
  SetWindowPos(dialog, nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | flags);
}

HWND MainFormWindow() {
  Form* main = Application::Instance().MainForm();
  return main && main->HandleAllocated() ? main->Handle() : nullptr;
}

}  // namespace vantrell
