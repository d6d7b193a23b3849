#pragma once
// Reading and driving the Browse For Folder dialog while it is open.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "platform/win32/shell_functions.h"
#include "platform/win32/system_function.h"
#include "ui/geometry.h"

namespace vantrell::test {

bool IsFolderPicker(HWND window);

struct FolderPickerView {
  std::vector<std::string> selection;  // tree item texts from the top down to the selected one
  std::string instruction;             // the text above the tree
  bool newFolderButton = false;        // a visible button for making a folder
  Bounds bounds;
};
FolderPickerView ReadFolderPicker(HWND dialog);

// Every BFFM_SETSELECTIONA that a Browse For Folder dialog opened through the program's
// SHBrowseForFolderA gets while this lives, as "path" for a path (wParam TRUE) and "(item list)"
// otherwise. Wine sometimes ignores the one sent while the dialog initialises, so what the
// program asked for is read here rather than off the tree. It stands in for that call and passes
// it on with the program's callback wrapped, which watches the dialog's messages from its first
// callback on.
class SelectionRequests {
 public:
  SelectionRequests();
  ~SelectionRequests();
  SelectionRequests(const SelectionRequests&) = delete;
  SelectionRequests& operator=(const SelectionRequests&) = delete;

  const std::vector<std::string>& Sent() const { return sent_; }

 private:
  static PIDLIST_ABSOLUTE WINAPI Browse(LPBROWSEINFOA info);
  SystemFunctionReplacement<decltype(&::SHBrowseForFolderA)> replaced_;
  std::vector<std::string> sent_;
};

// Answers the open picker as a user choosing `path` and pressing OK: selects it, and once the
// tree shows it selected (asked again while it does not), confirms. Called on every tick of
// an answerer until it returns true.
class FolderChoice {
 public:
  explicit FolderChoice(std::string path) : path_(std::move(path)) {}
  bool operator()(HWND dialog);

 private:
  std::string path_;
  int steps_ = 0;
};

// OK as an answer, at once.
bool ConfirmFolderPicker(HWND dialog);

}  // namespace vantrell::test
