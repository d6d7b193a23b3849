#include "win/support/gui_test.h"

#include "app/win32/program.h"

namespace vantrell::test {

namespace {

std::vector<std::string>& ErrorBoxMessages() {
  static std::vector<std::string> messages;
  return messages;
}

}  // namespace

Application& EnsureGuiApplication() {
  static Application& application = SetUpApplication(
      GetModuleHandleA(nullptr), [](Application&, const std::string& message) { ErrorBoxMessages().push_back(message); });
  return application;
}

void PumpMessages() {
  Application& application = EnsureGuiApplication();
  for (int round = 0; round < 50; ++round) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      // Nothing waiting; let pending paints and timers surface once more.
      Sleep(0);
      if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) return;
    }
    application.ProcessMessages();
  }
}

std::vector<std::string> TakeErrorBoxMessages() {
  std::vector<std::string> messages;
  messages.swap(ErrorBoxMessages());
  return messages;
}

void ClickAt(HWND window, int x, int y) {
  LPARAM point = MAKELPARAM(x, y);
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageA(window, WM_LBUTTONUP, 0, point);
  PumpMessages();
}

void PressKey(HWND window, WORD key) {
  SendMessageA(window, WM_KEYDOWN, key, 1);
  SendMessageA(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  PumpMessages();
}

void SendDpiChanged(HWND window, int dpi, RECT suggested) {
  SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  PumpMessages();
}

}  // namespace vantrell::test
