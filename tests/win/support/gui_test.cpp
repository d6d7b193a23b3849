#include "win/support/gui_test.h"

#include <ole2.h>

#include "controls/win32/directory_edit.h"
#include "controls/win32/kit_controls.h"
#include "dialogs/win32/pick_folder.h"
#include "graphics/win32/dib_surface.h"
#include "ui/win32/application.h"

namespace vantrell::test {

namespace {

std::vector<std::string>& ErrorBoxMessages() {
  static std::vector<std::string> messages;
  return messages;
}

}  // namespace

void EnsureGuiApplication() {
  static bool ready = false;
  if (ready) return;
  OleInitialize(nullptr);
  Application& application = Application::Instance();
  application.Initialize(GetModuleHandleA(nullptr));
  application.SetMainFormOnTaskBar(true);
  application.SetTitle("Vantrell");
  application.SetErrorBox([](const std::string& message) { ErrorBoxMessages().push_back(message); });
  // Decoded pictures live in DIB sections, so GDI reads the decoder's own bytes.
  UseDibSurfaces();
  RegisterKitControls();
  // The directory field's browse action is the folder picker.
  SetFolderPicker(&PickFolder);
  ready = true;
}

void PumpMessages() {
  Application& application = Application::Instance();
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

}  // namespace vantrell::test
