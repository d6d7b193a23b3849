// Restart as administrator: while App Paths is read-only for this user, the read-only notice
// comes with a command that starts the program again elevated, on the same view and computer,
// and closes this window once the new one has started. A refused or cancelled elevation leaves
// this window as it was and shows the system's message.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "app/restart_arguments.h"
#include "app/win32/main_form.h"
#include "app/win32/system_failure_box.h"
#include "controls/win32/shell_resources.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/shell_functions.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

// How long the new process may take to show its window before this one gives up waiting and
// stays: the consent prompt comes before the process exists, so this is start-up alone.
constexpr DWORD kStartWaitMilliseconds = 30000;

struct CloseProcessHandle {
  void operator()(HANDLE process) const { CloseHandle(process); }
};
using OwnedProcess = OwnedHandle<HANDLE, CloseProcessHandle>;

// This program's own path, however long.
std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}

// What became of a started process within the wait: waiting for input in its window (or
// running without one), ended, or still starting.
enum class StartState { Started, Ended, StillStarting };

StartState WaitUntilStarted(HANDLE process) {
  // An ended process counts as idle to some systems, and an elevated one may give no answer
  // about its input at all: it has started when it waits for input, or gives no answer, and runs.
  if (WaitForInputIdle(process, kStartWaitMilliseconds) == WAIT_TIMEOUT) return StartState::StillStarting;
  return WaitForSingleObject(process, 0) == WAIT_TIMEOUT ? StartState::Started : StartState::Ended;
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
  // The command goes with the read-only notice: a user who may change App Paths has no use for it.
  if (!appPathsReadOnly_) return;
  const std::wstring program = ProgramPath();
  // The computer shown is this one until the window can show another's registry.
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
  const OwnedProcess process(start.hProcess);
  if (!process) {
    // Started, but through a handler that gives no process to wait for: this window stays.
    SetStatusText("Started Vantrell as administrator");
    return;
  }
  switch (WaitUntilStarted(process.Get())) {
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
