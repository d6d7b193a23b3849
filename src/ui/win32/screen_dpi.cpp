#include "ui/win32/screen_dpi.h"

#include "graphics/win32/gdi.h"
#include "platform/win32/system_function.h"
#include "ui/dpi_scaling.h"

namespace vantrell {

namespace {

// The effective dpi (the user's scale setting), as MDT_EFFECTIVE_DPI asks for it.
constexpr int kEffectiveDpi = 0;

SystemFunction<HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*)> getDpiForMonitor("shcore.dll", "GetDpiForMonitor",
                                                                                E_NOTIMPL);
SystemFunction<UINT(WINAPI*)(HWND)> getDpiForWindow("user32.dll", "GetDpiForWindow", 0);

int SystemDpi() {
  WindowDc screen(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
  return dpi > 0 ? dpi : kDesignDpi;
}

}  // namespace

int DpiOfMonitor(HMONITOR monitor) {
  UINT x = 0, y = 0;
  if (monitor && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && y > 0) return static_cast<int>(y);
  return SystemDpi();
}

int DpiOfWindow(HWND window) {
  if (UINT dpi = window ? getDpiForWindow(window) : 0; dpi > 0) return static_cast<int>(dpi);
  return DpiOfMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
}

}  // namespace vantrell
