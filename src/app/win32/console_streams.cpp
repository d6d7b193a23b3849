#include "app/win32/console_streams.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace vantrell {

namespace {

// The stream as inherited (a file, a pipe, NUL, or the console attached to), or none.
HANDLE Inherited(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) || GetFileType(handle) != FILE_TYPE_UNKNOWN ? handle : nullptr;
}

// The attached console's screen buffer, for a stream the process did not inherit; lives as long
// as the process.
HANDLE ConsoleOutput() {
  static const HANDLE output = [] {
    HANDLE handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? HANDLE{nullptr} : handle;
  }();
  return output;
}

// The console takes UTF-16 in pieces of a size every version accepts.
constexpr int kConsoleChunk = 8192;

bool WriteToConsole(HANDLE console, const std::string& text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  for (std::size_t at = 0; at < wide.size();) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(kConsoleChunk, wide.size() - at));
    if (!WriteConsoleW(console, wide.data() + at, piece, &written, nullptr) || written == 0) return false;
    at += written;
  }
  return true;
}

bool WriteBytes(HANDLE file, const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(1u << 20, text.size() - at));
    if (!WriteFile(file, text.data() + at, piece, &written, nullptr) || written == 0) return false;
    at += written;
  }
  return true;
}

bool Write(void* stream, const std::string& text) {
  if (stream == nullptr) return false;
  if (text.empty()) return true;
  DWORD mode = 0;
  return GetConsoleMode(stream, &mode) ? WriteToConsole(stream, text) : WriteBytes(stream, text);
}

}  // namespace

ConsoleStreams::ConsoleStreams() {
  // First, so that a console handle the process inherited can be written to; fails harmlessly
  // without a parent console (started from the desktop) and when there is one already.
  const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
  out_ = Inherited(STD_OUTPUT_HANDLE);
  err_ = Inherited(STD_ERROR_HANDLE);
  if (attached && out_ == nullptr) out_ = ConsoleOutput();
  if (attached && err_ == nullptr) err_ = ConsoleOutput();
}

bool ConsoleStreams::WriteOut(const std::string& text) { return Write(out_, text); }
bool ConsoleStreams::WriteErr(const std::string& text) { return Write(err_, text); }

}  // namespace vantrell
