#pragma once
// The folder picker: the platform's modal Browse For Folder dialog, centred on the main
// window's monitor, with the field's folder pre-selected and the rest of the program inert
// while it is open.
#include <windows.h>

#include <string>

namespace vantrell {

class WinControl;

// What the dialog hands back to its selection callback: the folder to pre-select.
class TSelectDirCallback {
 public:
  explicit TSelectDirCallback(std::string initialDirectory) : initialDirectory_(std::move(initialDirectory)) {}
  const std::string& InitialDirectory() const { return initialDirectory_; }

  // The dialog's selection callback; `data` is the TSelectDirCallback. Centres the dialog and
  // pre-selects the folder once it is initialised; ignores everything else.
  static int CALLBACK Callback(HWND dialog, UINT message, LPARAM parameter, LPARAM data) noexcept;

 private:
  std::string initialDirectory_;
};

// Shows the dialog and waits for it. `root` is a shell display name relative to the desktop
// for the top of the tree (empty, or a name that is no item: the desktop). `directory` is the
// folder to pre-select (one that does not exist is dropped); on true it holds the chosen
// folder's path exactly as the shell wrote it. False on Cancel or when the dialog could not
// be shown. `owner` may be null: the window active when it opens owns the dialog then.
bool PickFolder(const std::string& caption, const std::string& root, std::string& directory, WinControl* owner);

}  // namespace vantrell
