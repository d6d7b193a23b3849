// Trying an entry: Run starts the selected command name as the Run box would, Open Folder shows
// the entry's executable selected in its folder's window of the system's file manager. Both come from their buttons,
// their keys and the list's shortcut menu.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "app/select_in_folder.h"
#include "app/system_failure_text.h"
#include "app/win32/file_state_probe.h"
#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "app/win32/system_file_lookup.h"
#include "app/win32/system_message.h"
#include "controls/win32/directory_exists.h"
#include "controls/win32/shell_resources.h"
#include "platform/win32/shell_functions.h"
#include "store/app_path_list.h"
#include "store/executable_folder.h"
#include "ui/win32/code_page_text.h"
#include "ui/win32/popup_menu.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};
constexpr char kSelectFirst[] = "You Must Select an Application Path first";

void ShowSystemFailure(const std::string& what, DWORD code) {
  MessageDlg(SystemFailureText(what, SystemMessage(code), code), MessageDialogType::Error, kOk);
}

// Starts `file` with its default verb, in the folder the shell picks; the Windows error, or 0
// once the program is started.
DWORD StartThroughShell(HWND owner, const std::wstring& file, const std::wstring& parameters) {
  SHELLEXECUTEINFOW start{};
  start.cbSize = sizeof start;
  // The call returns once the program is started, and a failure comes back here, never in a
  // box of the shell's own.
  start.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  start.hwnd = owner;
  start.lpFile = file.c_str();
  start.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  start.nShow = SW_SHOWNORMAL;
  const ComApartment com;
  if (shell32::ShellExecuteExW(&start)) return 0;
  // A failure that names no error is never taken for a start.
  const DWORD error = GetLastError();
  return error != 0 ? error : ERROR_GEN_FAILURE;
}

// The system's file manager, from the Windows folder rather than wherever the search path leads.
std::wstring FileManager() {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"explorer.exe";
  return std::wstring(folder, length) + L"\\explorer.exe";
}

// Both commands act on the selected row; without one they say so and do nothing.
const ListRow* SelectedOrAskForOne(ListView& list) {
  const ListRow* selected = list.Selected();
  if (!selected) MessageDlg(kSelectFirst, MessageDialogType::Information, kOk);
  return selected;
}

}  // namespace

void TForm1::RegisterTryHandlers() {
  RegisterHandler("btnRunClick", [this](Control&) { RunSelected(); });
  RegisterHandler("btnOpenFolderClick", [this](Control&) { OpenSelectedFolder(); });
}

void TForm1::AddTryCommands() {
  keyCommands_.Add(FCONTROL, 'R', [this] { RunSelected(); });
  keyCommands_.Add(FCONTROL, 'E', [this] { OpenSelectedFolder(); });
  lv1().OnContextMenu = [this](POINT at) { ShowRowMenu(at); };
}

void TForm1::RunSelected() {
  if (RefusedOnAnotherComputer("Run")) return;
  const ListRow* selected = SelectedOrAskForOne(lv1());
  if (!selected) return;
  const std::string name = selected->caption;
  // As the Run box: the name alone, which the shell looks up.
  if (const DWORD error = StartThroughShell(Handle(), WideText(name), L""); error != 0) {
    ShowSystemFailure("Could not run " + name, error);
    return;
  }
  SetStatusText("Started " + name);
}

void TForm1::OpenSelectedFolder() {
  if (RefusedOnAnotherComputer("Open Folder")) return;
  const ListRow* selected = SelectedOrAskForOne(lv1());
  if (!selected) return;
  const std::string name = selected->caption;
  const std::optional<ExecutableText> executable = ReadAppPathExecutable(registry_, name, view_);
  if (!executable) {
    MessageDlg("Could not Find " + name + " Registry Key", MessageDialogType::Error, kOk);
    ReloadAfterStaleRow();
    return;
  }
  // A network path that does not answer must not hold up the window: its file is handed on unknown.
  const FileToShow file =
      FindFileToShow(name, *executable, WithBoundedWait(SystemFileLookup()), &DirectoryExistsOnDisk);
  if (!file.problem.empty()) {
    MessageDlg(file.problem, MessageDialogType::Information, kOk);
    return;
  }
  if (const DWORD error = StartThroughShell(Handle(), FileManager(), WideText(SelectInFolderParameters(file.path)));
      error != 0) {
    ShowSystemFailure("Could not open the folder of " + file.path, error);
    return;
  }
  SetStatusText("Opened the folder of " + file.path);
}

void TForm1::ShowRowMenu(POINT at) {
  // The list selected the row under the pointer: it fills the fields as a click does, which is
  // also where Delete reads the name from.
  SetTheLineFocuse();
  // One line per item; an empty text is a separator.
  const std::vector<PopupMenuItem> items = {
      {"Run\tCtrl+R", [this] { RunSelected(); }},
      {"Open Folder\tCtrl+E", [this] { OpenSelectedFolder(); }},
      {"", nullptr},
      {"Delete\tDel", [this] { controls_.image4->Click(); }},
      {"", nullptr},
      {"Details...\tAlt+Enter", [this] { ShowDetails(); }},
  };
  TrackPopupItems(Handle(), at, items, lv1().Selected() != nullptr);
}

}  // namespace vantrell
