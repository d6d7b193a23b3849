#pragma once
// What any window of another process tells about itself without shared memory.
#include <windows.h>

#include <string>
#include <vector>

namespace vantrell::e2e {

// The window's text through WM_GETTEXT (the system carries it across processes).
std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
// The window's rectangle in screen coordinates.
RECT ScreenRectOf(HWND window);
// The window's client area in screen coordinates.
RECT ClientScreenRectOf(HWND window);
POINT CentreOf(const RECT& rect);
// The window's child windows (at any depth) of one class, top to bottom.
std::vector<HWND> ChildrenOf(HWND window, const std::wstring& className);

}  // namespace vantrell::e2e
