#include "e2e/program_process.h"

#include <stdexcept>
#include <string>

#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kWindowClass[] = L"VantrellWindow";
constexpr wchar_t kMainCaption[] = L"Vantrell 1.0";
// The base of the deadline for a start: Wine loads the program's libraries first.
constexpr unsigned kStartMs = 30000;

struct Search {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOf(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && IsWindowVisible(window)) search.found.push_back(window);
  return TRUE;
}

std::vector<HWND> VisibleWindowsOf(DWORD processId) {
  Search search{processId, {}};
  EnumWindows(&CollectWindowOf, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

std::wstring WindowsPath(const std::string& path) {
  std::wstring converted = path.starts_with("/") ? L"Z:" : L"";
  for (char c : path) converted += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return converted;
}

ProgramProcess::ProgramProcess(const std::wstring& exe, const std::wstring& arguments) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring commandLine = L"\"" + exe + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    throw std::runtime_error("cannot start the program (error " + std::to_string(GetLastError()) + ")");
  }
  WaitForInputIdle(process_.hProcess, test::ScaledMs(kStartMs));
  const testing::AssertionResult shown = WaitFor(
      [this] {
        for (HWND window : VisibleWindowsOf(process_.dwProcessId)) {
          if (ClassOf(window) == kWindowClass && TextOf(window) == kMainCaption) mainWindow_ = window;
        }
        return mainWindow_ != nullptr;
      },
      "the main window to appear", kStartMs);
  if (!shown) {
    TerminateProcess(process_.hProcess, 1);
    throw std::runtime_error(shown.message());
  }
  WaitForInputIdle(process_.hProcess, test::ScaledMs(kStartMs));
}

ProgramProcess::~ProgramProcess() {
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, test::ScaledMs(kStartMs));
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::vector<HWND> ProgramProcess::OtherWindows() const {
  std::vector<HWND> windows = VisibleWindowsOf(process_.dwProcessId);
  std::erase(windows, mainWindow_);
  return windows;
}

HWND ProgramProcess::WaitForWindow(const std::wstring& className, const std::wstring& caption) const {
  HWND found = nullptr;
  const testing::AssertionResult shown = WaitFor(
      [&] {
        for (HWND window : OtherWindows()) {
          if (ClassOf(window) == className && (caption.empty() || TextOf(window) == caption) &&
              IsWindowEnabled(window)) {
            found = window;
            return true;
          }
        }
        return false;
      },
      (testing::Message() << "a window of class " << className << " captioned \"" << caption << "\"").GetString());
  if (!shown) ADD_FAILURE() << shown.message();
  return found;
}

testing::AssertionResult ProgramProcess::WaitUntilClosed(HWND window) const {
  const std::wstring caption = TextOf(window);
  testing::AssertionResult closed = WaitFor([window] { return !IsWindow(window) || !IsWindowVisible(window); },
                                            (testing::Message() << "the window \"" << caption << "\" to close").GetString());
  Settle();
  return closed;
}

void ProgramProcess::Settle() const {
  // A thread paints only when it has no sent, posted or input message waiting: once a pixel
  // made invalid here is painted again, everything sent before has been handled.
  const RECT pixel{0, 0, 1, 1};
  InvalidateRect(mainWindow_, &pixel, FALSE);
  const testing::AssertionResult painted =
      WaitFor([this] { return !IsWindow(mainWindow_) || !GetUpdateRect(mainWindow_, nullptr, FALSE); },
              "the program's window thread to handle what was sent to it");
  if (!painted) ADD_FAILURE() << painted.message();
}

bool ProgramProcess::WaitForExit(unsigned timeoutMs) {
  return WaitForSingleObject(process_.hProcess, test::ScaledMs(timeoutMs)) == WAIT_OBJECT_0;
}

DWORD ProgramProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

}  // namespace vantrell::e2e
