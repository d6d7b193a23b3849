#include "win/controls/picker_view.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>

#include "win/controls/field_fixture.h"
#include "win/support/modal_answerer.h"

namespace vantrell::test {

namespace {

// Control ids of the new-style Browse For Folder dialog.
constexpr int kTree = 0x3741;
constexpr int kInstruction = 0x3742;
constexpr int kNewFolderButton = 0x3746;

constexpr UINT_PTR kRecordingSubclass = 1;

// The one whose Browse stands in for the program's call now; there is one at a time.
SelectionRequests* active = nullptr;

// Notes each selection request the dialog gets, from its first callback until it goes.
LRESULT CALLBACK RecordSelection(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR sent) {
  if (message == BFFM_SETSELECTIONA) {
    reinterpret_cast<std::vector<std::string>*>(sent)->push_back(
        wParam ? reinterpret_cast<const char*>(lParam) : "(item list)");
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &RecordSelection, kRecordingSubclass);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// The program's callback with its data, and where to note what the dialog is asked.
struct Relay {
  BFFCALLBACK callback;
  LPARAM data;
  std::vector<std::string>* sent;
};

// The dialog's messages pass RecordSelection from the first callback on (the program's callback
// asks for its pre-selection at the first), then go to the program's callback.
int CALLBACK RelayCallback(HWND dialog, UINT message, LPARAM parameter, LPARAM data) {
  const auto* relay = reinterpret_cast<const Relay*>(data);
  if (message == BFFM_INITIALIZED) {
    SetWindowSubclass(dialog, &RecordSelection, kRecordingSubclass, reinterpret_cast<DWORD_PTR>(relay->sent));
  }
  return relay->callback ? relay->callback(dialog, message, parameter, relay->data) : 0;
}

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

SelectionRequests::SelectionRequests() : replaced_(shell32::SHBrowseForFolderA, &SelectionRequests::Browse) {
  active = this;
}

SelectionRequests::~SelectionRequests() { active = nullptr; }

PIDLIST_ABSOLUTE WINAPI SelectionRequests::Browse(LPBROWSEINFOA info) {
  Relay relay{info->lpfn, info->lParam, &active->sent_};
  BROWSEINFOA relayed = *info;
  relayed.lpfn = &RelayCallback;
  relayed.lParam = reinterpret_cast<LPARAM>(&relay);
  PIDLIST_ABSOLUTE chosen = active->replaced_.Original()(&relayed);
  info->iImage = relayed.iImage;
  return chosen;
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
