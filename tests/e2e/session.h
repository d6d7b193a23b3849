#pragma once
// What every scenario works with: the test prefix's App Paths key emptied, the program started
// when the scenario has seeded what it needs, and the paths the scenarios hand to the program.
#include <memory>
#include <string>

#include "e2e/main_window_view.h"
#include "e2e/program_process.h"

namespace vantrell::e2e {

// The program the created entries point at, and the exit code by which it shows it ran.
std::wstring TargetExePath();
inline constexpr DWORD kTargetExitCode = VANTRELL_E2E_TARGET_EXIT_CODE;

class Session {
 public:
  Session();  // empties App Paths

  // Starts vantrell.exe (with `arguments`, when given) and waits for its main window and the
  // list's load.
  MainWindowView& Start(const std::wstring& arguments = L"");
  // The same without waiting for the list, which comes off the window's thread.
  MainWindowView& StartBeforeTheList(const std::wstring& arguments = L"");
  ProgramProcess& Program() { return *program_; }
  MainWindowView& Main() { return *view_; }

 private:
  std::unique_ptr<ProgramProcess> program_;
  std::unique_ptr<MainWindowView> view_;
};

}  // namespace vantrell::e2e
