#pragma once
// Reading the common controls of another process: their messages carry pointers, so the
// structures and texts travel through memory allocated inside that process.
#include <windows.h>

#include <string>
#include <vector>

namespace vantrell::e2e {

int RowCount(HWND list);
// The selected row, -1 when none.
int SelectedRow(HWND list);
std::wstring CellText(HANDLE process, HWND list, int row, int column);
// The captions of every row, top to bottom.
std::vector<std::wstring> RowCaptions(HANDLE process, HWND list);
// The row's bounds in screen coordinates.
RECT RowScreenRect(HANDLE process, HWND list, int row);
std::vector<int> ColumnWidths(HWND list);

// The text of a status bar in simple mode.
std::wstring StatusText(HANDLE process, HWND statusBar);

// The text of the tool a tooltip window shows now, empty when it shows none.
std::wstring CurrentTipText(HANDLE process, HWND tooltip);

// The texts of a tree view's selected item and its parents, from the top down.
std::vector<std::wstring> TreeSelectionPath(HANDLE process, HWND tree);

}  // namespace vantrell::e2e
