#pragma once
// Real input through SendInput: the system routes it to whichever window is under the pointer
// or has the keyboard focus, with the key states a control reads (Alt+Down, Ctrl+C).
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace vantrell::e2e {

void MovePointerTo(POINT screen);
void ClickAt(POINT screen);
void DoubleClickAt(POINT screen);
// Turns the mouse wheel where the pointer is: positive notches away from the user (up).
void TurnWheel(int notches);
// Presses the left button at `from`, moves to `to` in a few steps and releases it there, calling
// `handled` after each step (it returns once the program has taken the step in): a window may
// start its sizing loop only after the press, as it does for a person's hand.
void DragFrom(POINT from, POINT to, const std::function<void()>& handled);

// Presses the keys in order and releases them in reverse: {VK_MENU, VK_DOWN} is Alt+Down.
void PressKeys(std::initializer_list<WORD> keys);
void PressKeys(const std::vector<WORD>& keys);
void PressKey(WORD key);
// A key held down (pressed again while down, it repeats) and its release.
void HoldKey(WORD key);
void ReleaseKey(WORD key);
// The pause a person makes between two words: letters typed after it start a new type-ahead
// search instead of extending the last one (lists join letters typed within about a second).
void PauseBetweenWords();
// Types the characters: those on the keyboard with their keys, any other as the character itself.
void TypeText(const std::wstring& text);

}  // namespace vantrell::e2e
