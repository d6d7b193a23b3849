#pragma once
// vantrell.exe run as a console command, as a user or a script runs it: through cmd /c with its
// output and errors redirected to files, or with its output read from a pipe.
#include <windows.h>

#include <string>

namespace vantrell::e2e {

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

}  // namespace vantrell::e2e
