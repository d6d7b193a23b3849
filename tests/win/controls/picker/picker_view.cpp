#include "win/controls/picker/picker_view.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>

#include "win/controls/fields/field_fixture.h"
#include "win/support/modal_answerer.h"

namespace vantrell::test {

namespace {

// Control ids of the new-style Browse For Folder dialog.
constexpr int kTree = 0x3741;
constexpr int kInstruction = 0x3742;
constexpr int kNewFolderButton = 0x3746;

SelectionRequests* g_requests = nullptr;

// How the tree shows a folder: by its name; a drive by a label holding "C:".
std::string ShownName(std::string path) {
  if (path.size() > 1 && path.back() == '\\') path.pop_back();
  return path.substr(path.find_last_of('\\') + 1);
}

std::string ItemText(HWND tree, HTREEITEM item) {
  char text[MAX_PATH] = {};
  TVITEMA data{};
  data.mask = TVIF_TEXT;
  data.hItem = item;
  data.pszText = text;
  data.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
  return text;
}

}  // namespace

bool IsFolderPicker(HWND window) { return ClassName(window) == "#32770" && GetDlgItem(window, kTree); }

FolderPickerView ReadFolderPicker(HWND dialog) {
  FolderPickerView view;
  HWND tree = GetDlgItem(dialog, kTree);
  for (auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)); item;
       item = reinterpret_cast<HTREEITEM>(
           SendMessageA(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)))) {
    view.selection.push_back(ItemText(tree, item));
  }
  std::reverse(view.selection.begin(), view.selection.end());
  view.instruction = WindowText(GetDlgItem(dialog, kInstruction));
  HWND newFolder = GetDlgItem(dialog, kNewFolderButton);
  view.newFolderButton = newFolder && IsWindowVisible(newFolder);
  view.bounds = WindowBoundsOf(dialog);
  return view;
}

SelectionRequests::SelectionRequests()
    : hook_(SetWindowsHookExA(WH_CALLWNDPROC, &SelectionRequests::Hook, nullptr, GetCurrentThreadId())) {
  g_requests = this;
}

SelectionRequests::~SelectionRequests() {
  UnhookWindowsHookEx(hook_);
  g_requests = nullptr;
}

LRESULT CALLBACK SelectionRequests::Hook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && g_requests && message->message == BFFM_SETSELECTIONA) {
    g_requests->sent_.push_back(message->wParam ? reinterpret_cast<const char*>(message->lParam) : "(item list)");
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool FolderChoice::operator()(HWND dialog) {
  const FolderPickerView view = ReadFolderPicker(dialog);
  const bool shown = !view.selection.empty() && view.selection.back().find(ShownName(path_)) != std::string::npos;
  if (steps_++ > 0 && shown) {
    ConfirmFolderPicker(dialog);
    return true;
  }
  SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path_.c_str()));
  return false;
}

bool ConfirmFolderPicker(HWND dialog) {
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  return true;
}

}  // namespace vantrell::test
