// Reads what a command shows on a console of its own, as a person at that console sees it:
//   console_screen_reader TIMEOUT_MS AWAITED COMMAND_LINE
// starts COMMAND_LINE in a new console, waits until the console's screen holds AWAITED (at
// most TIMEOUT_MS), writes the screen's text to its standard output as UTF-8 and ends the
// command. Exit code 0 when the text came, 1 when it did not, 2 on a wrong call. A process of
// its own, since reading another console means leaving one's own.
#include <windows.h>

#include <string>

namespace {

// The whole screen buffer of the console attached to, one row after another.
std::wstring ScreenText() {
  HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return L"";
  CONSOLE_SCREEN_BUFFER_INFO info;
  std::wstring text;
  if (GetConsoleScreenBufferInfo(screen, &info)) {
    text.assign(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), {0, 0}, &read);
    text.resize(read);
  }
  CloseHandle(screen);
  return text;
}

void WriteUtf8(HANDLE out, const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) return 2;
  const DWORD timeoutMs = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
  const std::wstring awaited = argv[2];
  std::wstring commandLine = argv[3];
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr, nullptr,
                      &startup, &process)) {
    return 2;
  }
  FreeConsole();
  std::wstring seen;
  const ULONGLONG start = GetTickCount64();
  bool found = false;
  while (!found && GetTickCount64() - start < timeoutMs) {
    // The console exists once its first process runs in it.
    if (AttachConsole(process.dwProcessId)) {
      seen = ScreenText();
      FreeConsole();
      found = seen.find(awaited) != std::wstring::npos;
    }
    if (!found) Sleep(20);
  }
  WriteUtf8(out, seen);
  TerminateProcess(process.hProcess, 0);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return found ? 0 : 1;
}
