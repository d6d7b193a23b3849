#pragma once
// Real input through SendInput: the system routes it to whichever window is under the pointer
// or has the keyboard focus, with the key states a control reads (Alt+Down, Ctrl+C).
#include <windows.h>

#include <initializer_list>
#include <string>

namespace vantrell::e2e {

void MovePointerTo(POINT screen);
void ClickAt(POINT screen);
void DoubleClickAt(POINT screen);
// Presses the left button at `from`, moves to `to` and releases it there.
void DragFrom(POINT from, POINT to);

// Presses the keys in order and releases them in reverse: {VK_MENU, VK_DOWN} is Alt+Down.
void PressKeys(std::initializer_list<WORD> keys);
void PressKey(WORD key);
// A key held down (pressed again while down, it repeats) and its release.
void HoldKey(WORD key);
void ReleaseKey(WORD key);
// Types the characters as they are, whatever the keyboard layout.
void TypeText(const std::wstring& text);

}  // namespace vantrell::e2e
