#include "e2e/user_input.h"

#include <cstdlib>
#include <vector>

namespace vantrell::e2e {

namespace {

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Mouse(DWORD flags, POINT screen = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  return input;
}

INPUT Move(POINT screen) { return Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen); }

// A button goes down or up at `screen` itself, not wherever the pointer is when the event is
// queued: the X server's report of an earlier move, which the program's thread passes on when
// it gets to it, can put the pointer back where the last click was in between.
INPUT Button(DWORD flags, POINT screen) { return Mouse(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen); }

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// A click that lands where the last one did, within the double-click time, would be read as a
// double click: wait that time out, as a user's hand does between two separate clicks.
void KeepApartFromLastClick(POINT screen) {
  static POINT lastPoint{};
  static ULONGLONG lastTime = 0;
  const ULONGLONG now = GetTickCount64();
  const bool sameSpot = std::abs(screen.x - lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                    std::abs(screen.y - lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
  const ULONGLONG doubleClickTime = GetDoubleClickTime();
  if (sameSpot && now - lastTime <= doubleClickTime) Sleep(static_cast<DWORD>(doubleClickTime - (now - lastTime) + 1));
  lastPoint = screen;
  lastTime = GetTickCount64();
}

}  // namespace

void MovePointerTo(POINT screen) { Send({Move(screen)}); }

void ClickAt(POINT screen) {
  KeepApartFromLastClick(screen);
  Send({Move(screen), Button(MOUSEEVENTF_LEFTDOWN, screen), Button(MOUSEEVENTF_LEFTUP, screen)});
}

void DoubleClickAt(POINT screen) {
  KeepApartFromLastClick(screen);
  Send({Move(screen), Button(MOUSEEVENTF_LEFTDOWN, screen), Button(MOUSEEVENTF_LEFTUP, screen),
        Button(MOUSEEVENTF_LEFTDOWN, screen), Button(MOUSEEVENTF_LEFTUP, screen)});
}

void TurnWheel(int notches) {
  INPUT wheel = Mouse(MOUSEEVENTF_WHEEL);
  wheel.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
  Send({wheel});
}

void DragFrom(POINT from, POINT to, const std::function<void()>& handled) {
  Send({Move(from), Button(MOUSEEVENTF_LEFTDOWN, from)});
  handled();
  for (int step = 1; step <= 4; ++step) {
    Send({Move({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4})});
    handled();
  }
  Send({Button(MOUSEEVENTF_LEFTUP, to)});
  handled();
}

void PressKeys(std::initializer_list<WORD> keys) { PressKeys(std::vector<WORD>(keys)); }

void PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(Key(key, false));
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) inputs.push_back(Key(*it, true));
  Send(inputs);
}

void PressKey(WORD key) { PressKeys({key}); }

void HoldKey(WORD key) { Send({Key(key, false)}); }

void ReleaseKey(WORD key) { Send({Key(key, true)}); }

void PauseBetweenWords() { Sleep(2 * GetDoubleClickTime()); }

void TypeText(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (wchar_t character : text) {
    // A character of the keyboard is typed with its key (and Shift), as a person types it, so
    // controls see the key messages they would see; any other character comes as itself.
    const SHORT key = VkKeyScanW(character);
    if (key != -1 && (HIBYTE(key) & ~1) == 0) {
      const bool shifted = HIBYTE(key) & 1;
      if (shifted) inputs.push_back(Key(VK_SHIFT, false));
      inputs.push_back(Key(LOBYTE(key), false));
      inputs.push_back(Key(LOBYTE(key), true));
      if (shifted) inputs.push_back(Key(VK_SHIFT, true));
      continue;
    }
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = character;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(input);
    }
  }
  Send(inputs);
}

}  // namespace vantrell::e2e
