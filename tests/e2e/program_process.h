#pragma once
// vantrell.exe started as a process of its own, as a user starts it, and its top-level windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace vantrell::e2e {

// A path as CMake gives it ("/..." on the Linux side of Wine, "C:/..." on Windows) in the form
// CreateProcess and the shell take.
std::wstring WindowsPath(const std::string& path);

class ProgramProcess {
 public:
  // Starts `exe` (with `arguments`, when given) and waits until its main window is shown and
  // idle; throws when it is not.
  explicit ProgramProcess(const std::wstring& exe, const std::wstring& arguments = L"");
  // Ends the program if it still runs, so no scenario leaks into the next.
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  HANDLE Handle() const { return process_.hProcess; }
  HWND MainWindow() const { return mainWindow_; }

  // The visible top-level windows of the program other than its main window, topmost first.
  std::vector<HWND> OtherWindows() const;
  // The first of those with this class (and caption, when one is given) that takes input,
  // waited for; null when none comes.
  HWND WaitForWindow(const std::wstring& className, const std::wstring& caption = L"") const;
  // Waits until `window` is gone and the program has finished what closing it started.
  testing::AssertionResult WaitUntilClosed(HWND window) const;
  // Returns once the program's window thread has handled everything sent to it so far, the
  // input and the messages that posted, and is back in a message loop (its own or a dialog's).
  void Settle() const;

  // `timeoutMs` is scaled as every deadline is.
  bool WaitForExit(unsigned timeoutMs);
  DWORD ExitCode() const;

 private:
  PROCESS_INFORMATION process_{};
  HWND mainWindow_ = nullptr;
};

}  // namespace vantrell::e2e
