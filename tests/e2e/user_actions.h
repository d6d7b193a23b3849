#pragma once
// The steps a user takes with several inputs, each waiting for the program to follow.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "e2e/main_window_view.h"

namespace vantrell::e2e {

// A button of the strip of command pictures by its caption (with its '&'), and a click on it;
// both throw when there is none.
HWND CommandButton(const MainWindowView& main, const wchar_t* caption);
void ClickButton(const MainWindowView& main, const wchar_t* caption);
// Clicks the row and waits until the command-name field shows its caption.
void SelectRow(const MainWindowView& main, int row);
// Replaces the command name as a user does: click into the field, select its text, type.
void TypeCommandName(const MainWindowView& main, const std::wstring& name);
// Opens the file dialog of the executable field with Alt+Down and picks `path` in it.
void ChooseExecutableByKeys(const MainWindowView& main, const std::wstring& path);
// Opens the folder picker with the directory field's button and walks its tree with the arrow
// keys along `folders` (the names under the desktop, top down), then presses Enter.
void ChooseFolderByKeys(const MainWindowView& main, const std::vector<std::wstring>& folders);
// Clicks Delete Selected and waits for the question; null when none comes.
HWND AskToDelete(const MainWindowView& main);

// Presses Ctrl+S and waits until Create is done, as its cleared fields show (a status alone may
// read as it did after the Create before); false, naming what it saw, when it is not.
testing::AssertionResult SaveByCtrlS(const MainWindowView& main);
// Selects the row, presses Del and answers the question with Enter (its default, OK).
void DeleteRowByKeys(const MainWindowView& main, int row);
// Puts the keyboard focus in the list, as a click on its row does, so that the window's own
// keys (Ctrl+Z) act instead of a field's.
void FocusListAt(const MainWindowView& main, int row);
// Clicks the header of the list's column and lets the program handle the click.
void ClickHeader(const MainWindowView& main, int column);

// An open menu of the program (the view list, the list's shortcut menu) takes clicks and keys
// once the program's thread tracks it as a menu; input that comes before is lost.
testing::AssertionResult WaitUntilTheMenuTakesInput(const MainWindowView& main, std::string_view what);

// Runs `name` through the shell as the Run box does, waits for it and gives its exit code
// (or ~0 when the shell ran nothing).
DWORD RunThroughShell(const std::wstring& name);

// Double-clicks the window's caption (maximise or restore) and waits until the state changed.
testing::AssertionResult ToggleMaximised(HWND window);
// Drags the window's bottom-right corner onto its top-left corner: the window stops at its
// smallest size.
void DragToSmallest(const MainWindowView& main);

}  // namespace vantrell::e2e
