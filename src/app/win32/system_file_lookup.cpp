#include "app/win32/system_file_lookup.h"

#include <windows.h>

#include <string>

#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

std::string ExpandVariables(const std::string& text) {
  const std::wstring wide = WideText(text);
  // The size asked for can grow if the environment changes in between: ask again.
  std::wstring expanded(wide.size() + 1, L'\0');
  for (;;) {
    const DWORD needed = ExpandEnvironmentStringsW(wide.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()));
    if (needed == 0) return text;
    if (needed <= expanded.size()) {
      expanded.resize(needed - 1);  // the terminating zero
      return AnsiText(expanded.c_str());
    }
    expanded.resize(needed);
  }
}

FileState StateOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideText(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FileState::Missing : FileState::Present;
  }
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileState::Missing : FileState::Unknown;
}

}  // namespace

FileLookup SystemFileLookup() { return {&ExpandVariables, &StateOf}; }

}  // namespace vantrell
