#pragma once
// What the input-field tests share: the main window opened on the test prefix's registry, a
// scratch folder on disk, real key presses (SendInput, so that modifier state is seen) and
// reading the file-open dialog while it is open.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/win32/directory_edit.h"
#include "controls/win32/filename_edit.h"
#include "ui/geometry.h"
#include "win/support/main_window_fixture.h"

namespace vantrell::test {

// A folder below the temporary folder, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder's path, without a trailing separator.
  const std::string& Path() const { return path_; }
  // Creates `relative` (and the folders on the way); returns its full path.
  std::string MakeFolder(const std::string& relative) const;
  // Creates an empty file `relative`; returns its full path.
  std::string MakeFile(const std::string& relative) const;

 private:
  std::string path_;
};

// The main window of the program, shown, with its fields as the kit's own controls; the
// working directory that a browse may change is put back at the end.
class MainWindowFieldsTest : public MainWindowFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  TvEdit& Edt1() { return Form().Get<TvEdit>("edt1"); }
  TvFilenameEdit& Edt2() { return Form().Get<TvFilenameEdit>("edt2"); }
  TvDirectoryEdit& Edt3() { return Form().Get<TvDirectoryEdit>("edt3"); }

  // A left click on the field's browse button, as the mouse gives it.
  void ClickButton(TvCustomComboEdit& field);
  // Brings the window to the front and focuses `field`, so that real keys reach it.
  void FocusField(WinControl& field);

 private:
  std::string workingDirectory_;
};

// One field of FieldsWindow: a TvEdit 150 x 21 at left 100, with an active caption to its left
// (cpLeft) and definition lines that come before and after the caption's.
struct FieldDefinition {
  const char* name;
  int top;
  const char* caption;
  const char* before = "";
  const char* after = "";
};
// The definition of a 400 x 300 window named Fields that holds those fields.
std::string FieldsWindow(std::initializer_list<FieldDefinition> fields);

// Presses `key` with the modifier keys (VK_MENU, VK_SHIFT, VK_CONTROL) held, through the
// system's input queue, and dispatches what follows.
void PressKeys(std::initializer_list<WORD> modifiers, WORD key);
// Types `text` on the keyboard.
void TypeText(const std::string& text);

// The open file dialog as the user sees it.
struct FileDialogView {
  std::string folder;    // the folder it shows
  std::string fileName;  // the name box
  std::string filter;    // the chosen entry of the file type list
  int filterCount = 0;
  Bounds bounds;
};
// Null-safe: an empty view for a window that is no file dialog.
FileDialogView ReadFileDialog(HWND dialog);
bool IsFileDialog(HWND window);
// Types `path` into the name box and confirms; answers at once.
bool ChooseInFileDialog(HWND dialog, const std::string& path);
// Cancels any dialog; answers at once.
bool CancelDialog(HWND dialog);

// Runs `action`, which opens one modal dialog that `isDialog` recognises, and answers it from
// inside its loop: `opened` sees it once it is open, then `answer` is asked on every tick
// until it returns true. Expects exactly that one dialog, answered before the watchdog.
void RunDialog(const std::function<void()>& action, const std::function<bool(HWND)>& isDialog,
               const std::function<void(HWND)>& opened, const std::function<bool(HWND)>& answer);

// The bounds of the monitor nearest to `window` and of `window` itself, in screen pixels.
Bounds MonitorBoundsOf(HWND window);
Bounds WindowBoundsOf(HWND window);

}  // namespace vantrell::test
