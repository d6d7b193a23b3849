#include "app/win32/console_files.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "app/system_failure_text.h"
#include "app/win32/system_message.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

// "Could not read <path>: <the system's reason>."
std::string LastError(const char* what, const std::string& path) {
  const DWORD code = GetLastError();
  return SystemFailureText(std::string("Could not ") + what + " " + path, SystemMessage(code), code);
}

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::size_t maxBytes, std::string& error) {
  const FileHandle file(CreateFileW(WideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file.Valid() || !GetFileSizeEx(file.Get(), &size)) {
    error = LastError("read", path);
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    error = "Could not read " + path + ": the file is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB.";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  std::size_t at = 0;
  while (at < bytes.size()) {
    DWORD read = 0;
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1u << 20));
    if (!ReadFile(file.Get(), bytes.data() + at, piece, &read, nullptr)) {
      error = LastError("read", path);
      return std::nullopt;
    }
    if (read == 0) break;  // shorter than when its size was asked
    at += read;
  }
  bytes.resize(at);
  return bytes;
}

bool WriteAll(HANDLE file, const std::vector<std::uint8_t>& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1u << 20));
    if (!WriteFile(file, bytes.data() + at, piece, &written, nullptr) || written == 0) return false;
    at += written;
  }
  return FlushFileBuffers(file) != 0;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  const std::wstring target = WideText(path);
  const std::wstring partial = target + L".vantrell-partial";
  {
    const FileHandle file(
        CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
      error = LastError("write", path);
      return false;
    }
    if (!WriteAll(file.Get(), bytes)) {
      error = LastError("write", path);
      DeleteFileW(partial.c_str());
      return false;
    }
  }
  if (!MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = LastError("write", path);
    DeleteFileW(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace

ConsoleFiles SystemConsoleFiles() { return {&Read, &Write}; }

}  // namespace vantrell
