#pragma once
// vantrell.exe run as a console command, as a user or a script runs it: through cmd /c with its
// output and errors redirected to files, or with its output read from a pipe.
#include <windows.h>

#include <string>

namespace vantrell::e2e {

// A folder of the test prefix's own for the files of one scenario, removed with what it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

// The file's bytes; empty when it cannot be read.
std::string ReadWhole(const std::wstring& path);

struct ConsoleRun {
  DWORD exitCode = 0;
  std::string out;  // the bytes the program wrote, UTF-8
  std::string err;
};

// `cmd /c "vantrell.exe" ARGUMENTS >out 2>err`, the two files in a folder of the test prefix's
// own that goes afterwards; returns once cmd has ended (throws when it does not in time).
ConsoleRun RunFromCmd(const std::wstring& arguments);

// vantrell.exe ARGUMENTS started directly, its output and errors read from pipes until it ends.
ConsoleRun RunWithPipes(const std::wstring& arguments);

// vantrell.exe ARGUMENTS run by cmd in a console of its own, as at a cmd prompt; `out` is the
// console's screen (UTF-8) once it shows `awaited`, and exitCode 0 when it came in time.
ConsoleRun RunOnConsoleOfItsOwn(const std::wstring& arguments, const std::wstring& awaited);

}  // namespace vantrell::e2e
