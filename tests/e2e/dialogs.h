#pragma once
// The program's modal windows as a user meets them: its message dialogs, its error box, the
// file-open dialog and the folder picker, all top-level windows of the program's process.
#include <windows.h>

#include <string>
#include <vector>

#include "e2e/program_process.h"

namespace vantrell::e2e {

// A message dialog of the program with this caption ("Information", "Error", "Confirm"; empty:
// any), waited for; null when none comes.
HWND WaitForMessageDialog(const ProgramProcess& program, const std::wstring& caption);
// The message the dialog shows, as Ctrl+C copies it (the only way a user can take the text).
std::wstring CopiedMessage(HWND dialog);
HWND DialogButton(HWND dialog, const std::wstring& caption);
// The window of the program that has the keyboard focus, null when none has it.
HWND FocusedWindow(const ProgramProcess& program);

// The text of the tooltip the program shows now; empty while it shows none.
std::wstring ShownTip(const ProgramProcess& program);
// The text of the system message box that reports an error, when one is open.
std::wstring ErrorBoxText(const ProgramProcess& program);

// A point of `window`'s frame that answers WM_NCHITTEST with `area`: HTCAPTION (in the middle of
// the title bar), HTCLOSE or HTBOTTOMRIGHT; throws when there is none.
POINT FramePoint(HWND window, LRESULT area);

// The program's open file dialog, or null while it has none.
HWND OpenFileDialog(const ProgramProcess& program);
// The open file dialog, waited for until its name box has the focus; null when it does not come.
HWND WaitForFileDialog(const ProgramProcess& program);
// Types `path` into the open file dialog's name box and presses Enter.
void ChooseFileInOpenDialog(const ProgramProcess& program, const std::wstring& path);

// The folder picker, waited for; its tree, and the tree's selection from the top down.
HWND WaitForFolderPicker(const ProgramProcess& program);
HWND FolderTree(HWND picker);

}  // namespace vantrell::e2e
