#pragma once
// The GUI side of a Wine test: the application object set up once per process, message
// pumping without sleeps, and the errors that reached the error box.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/geometry.h"
#include "ui/win32/application.h"

namespace vantrell::test {

// Sets the application up once, as the program does at start-up, except that it records what
// the error box would show instead of showing it; the application it set up.
Application& EnsureGuiApplication();

// Dispatches every waiting message, repeatedly, until nothing is left.
void PumpMessages();

// Messages that reached the error box since the last call.
std::vector<std::string> TakeErrorBoxMessages();

// A point in `window`'s client area, sent as a left click (down and up) through the
// posted-message path the list view reads.
void ClickAt(HWND window, int x, int y);
// A key pressed and released in `window`.
void PressKey(HWND window, WORD key);
// What the system tells `window` when it moves to a screen of `dpi`: WM_DPICHANGED with the
// rectangle suggested for it there; then the messages that led to, handled.
void SendDpiChanged(HWND window, int dpi, RECT suggested);

// Two rectangles share at least one pixel.
inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

}  // namespace vantrell::test
