// Restart as administrator: while App Paths is read-only for this user, the read-only notice
// comes with a command that starts the program again elevated, on the same view and computer,
// and closes this window once the new one has started. A refused or cancelled elevation leaves
// this window as it was and shows the system's message.
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>

#include "app/restart_arguments.h"
#include "app/win32/main_form.h"
#include "app/win32/system_failure_box.h"
#include "controls/win32/shell_resources.h"
#include "platform/win32/shell_functions.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

// Said while the new process starts, and again to a second ask meanwhile.
constexpr char kStarting[] = "Starting Vantrell as administrator...";

// This program's own path, however long.
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

}  // namespace

void TForm1::RegisterRestartHandler() {
  RegisterHandler("btnRestartAsAdministratorClick", [this](Control&) { RestartAsAdministrator(); });
}

void TForm1::AddRestartCommand() {
  controls_.btnRestartAsAdministrator->SetSystemIcon(static_cast<int>(reinterpret_cast<ULONG_PTR>(IDI_SHIELD)));
  keyCommands_.Add(FCONTROL | FSHIFT, 'A', [this] { RestartAsAdministrator(); });
}

void TForm1::ShowRestartCommandWhileReadOnly() { controls_.btnRestartAsAdministrator->SetVisible(appPathsReadOnly_); }

void TForm1::RestartAsAdministrator() {
  // Whether this user may only read the view is known once its list is in.
  if (RefusedWhileLoading()) return;
  // The command goes with the read-only notice: a user who may change App Paths has no use for it.
  if (!appPathsReadOnly_) return;
  // One start at a time: a second would leave two elevated windows.
  if (restarting_) {
    SetStatusText(kStarting);
    return;
  }
  const std::wstring program = ProgramPath();
  // The new window shows the same view, of the same computer.
  const std::wstring arguments = WideText(RestartArguments(view_, registry_.Computer()));
  SHELLEXECUTEINFOW start{};
  start.cbSize = sizeof start;
  // The process handle shows when the new window has started; a failure comes back here, never
  // in a box of the shell's own.
  start.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  start.hwnd = Handle();
  start.lpVerb = L"runas";
  start.lpFile = program.c_str();
  start.lpParameters = arguments.c_str();
  start.nShow = SW_SHOWNORMAL;
  const ComApartment com;
  if (!shell32::ShellExecuteExW(&start)) {
    // The user's No in the consent prompt is ERROR_CANCELLED; a failure naming no error is one still.
    const DWORD error = GetLastError();
    ShowSystemFailure("Could not restart Vantrell as administrator", error != 0 ? error : ERROR_GEN_FAILURE);
    return;
  }
  if (!start.hProcess) {
    // Started, but through a handler that gives no process to wait for: this window stays.
    SetStatusText("Started Vantrell as administrator");
    return;
  }
  // Waited for off this thread, so that this window still paints and answers meanwhile; it
  // closes only once the new one has started.
  const std::shared_ptr<void> process(start.hProcess, CloseHandle);
  restarting_.emplace(
      Handle(), kAnswerPosted, [process] { return WaitUntilStarted(process.get()); }, [](StartState&) {});
  SetStatusText(kStarting);
}

void TForm1::TakeRestartAnswer() {
  if (!restarting_) return;
  const std::optional<StartState> state = restarting_->Take();
  if (!state) return;
  restarting_.reset();
  switch (*state) {
    case StartState::Started:
      Close();
      return;
    case StartState::Ended:
      SetStatusText("Vantrell as administrator ended before it showed its window; this window stays");
      return;
    case StartState::StillStarting:
      SetStatusText("Vantrell as administrator has not shown its window yet; this window stays");
      return;
  }
}

}  // namespace vantrell
