#pragma once
// Stands in for the program's ShellExecuteA for as long as it lives, so a test sees what
// the real opener hands to the shell without a browser being started.
#include <windows.h>

#include <string>
#include <vector>

namespace vantrell::test {

struct ShellExecuteCall {
  HWND owner = nullptr;
  std::string verb;
  std::string file;
  bool hasParameters = false;
  bool hasDirectory = false;
  int show = 0;
};

class ShellExecuteRecorder {
 public:
  ShellExecuteRecorder();
  ~ShellExecuteRecorder();
  ShellExecuteRecorder(const ShellExecuteRecorder&) = delete;
  ShellExecuteRecorder& operator=(const ShellExecuteRecorder&) = delete;

  // Every call since construction, in order.
  const std::vector<ShellExecuteCall>& Calls() const;
};

}  // namespace vantrell::test
