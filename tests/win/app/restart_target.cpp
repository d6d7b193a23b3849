// Stands in for the program that a restart as administrator starts: it writes its process id
// and the command line it was given to the file that VANTRELL_RESTART_RECORD names, then waits
// for input in a message loop as a started window does, until it is ended. With
// VANTRELL_RESTART_TARGET_ENDS set it ends at once instead, as a program that fails to start;
// with VANTRELL_RESTART_TARGET_HOLD naming an event, it waits for that event first, as a
// program slow to show its window.
#include <windows.h>

#include <string>

namespace {

std::wstring Variable(const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? L"" : std::wstring(value, length);
}

void Record(const std::wstring& path) {
  const std::wstring text = std::to_wstring(GetCurrentProcessId()) + L"\n" + GetCommandLineW();
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                        nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), bytes, nullptr, nullptr);
  // Written whole under a temporary name, then renamed: a reader never sees half of it.
  const std::wstring partial = path + L".partial";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const std::wstring record = Variable(L"VANTRELL_RESTART_RECORD");
  if (!record.empty()) Record(record);
  if (!Variable(L"VANTRELL_RESTART_TARGET_ENDS").empty()) return 5;
  const std::wstring hold = Variable(L"VANTRELL_RESTART_TARGET_HOLD");
  if (HANDLE held = hold.empty() ? nullptr : OpenEventW(SYNCHRONIZE, FALSE, hold.c_str())) {
    WaitForSingleObject(held, INFINITE);
    CloseHandle(held);
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
