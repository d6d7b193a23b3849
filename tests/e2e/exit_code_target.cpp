// The program that a created App Paths entry points at: the shell runs it by its short name and
// its exit code shows that it, and nothing else, was run. Started by another program, it shows
// each start by a line appended to the file that VANTRELL_E2E_START_LOG names, when it is set.
#include <windows.h>

namespace {

void NoteTheStart() {
  wchar_t log[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"VANTRELL_E2E_START_LOG", log, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const char line[] = "started\n";
  DWORD written = 0;
  WriteFile(file, line, sizeof line - 1, &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  NoteTheStart();
  return VANTRELL_E2E_TARGET_EXIT_CODE;
}
