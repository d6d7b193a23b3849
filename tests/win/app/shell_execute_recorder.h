#pragma once
// Stands in for the program's ShellExecuteA for as long as it lives, so a test sees what
// the real opener hands to the shell without a browser being started.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/shell_functions.h"
#include "platform/win32/system_function.h"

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
  ShellExecuteRecorder(const ShellExecuteRecorder&) = delete;
  ShellExecuteRecorder& operator=(const ShellExecuteRecorder&) = delete;

  // Every call since construction, in order.
  const std::vector<ShellExecuteCall>& Calls() const;

 private:
  SystemFunctionReplacement<decltype(&::ShellExecuteA)> replaced_;
};

}  // namespace vantrell::test
