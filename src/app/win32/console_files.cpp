#include "app/win32/console_files.h"

#include <windows.h>

#include <string>

#include "app/system_failure_text.h"
#include "app/win32/system_message.h"
#include "app/win32/whole_file.h"

namespace vantrell {

namespace {

// "Could not read <path>: <the system's reason>."
std::string Failure(const char* what, const std::string& path, DWORD code) {
  return SystemFailureText(std::string("Could not ") + what + " " + path, SystemMessage(code), code);
}

std::optional<std::vector<std::uint8_t>> Read(const std::string& path, std::size_t maxBytes, std::string& error) {
  std::vector<std::uint8_t> bytes;
  DWORD code = 0;
  switch (ReadWholeFile(path, maxBytes, bytes, code)) {
    case FileRead::Read:
      return bytes;
    case FileRead::TooLarge:
      error = "Could not read " + path + ": the file is larger than " + std::to_string(maxBytes / (1024 * 1024)) +
              " MB.";
      return std::nullopt;
    case FileRead::Failed:
      break;
  }
  error = Failure("read", path, code);
  return std::nullopt;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  const DWORD code = WriteWholeFile(path, bytes);
  if (code != 0) error = Failure("write", path, code);
  return code == 0;
}

}  // namespace

ConsoleFiles SystemConsoleFiles() { return {&Read, &Write}; }

}  // namespace vantrell
