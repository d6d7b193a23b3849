#include "app/win32/program_arguments.h"

#include <windows.h>

#include <string_view>

#include "app/program_command_line.h"
#include "platform/utf16_text.h"
#include "platform/win32/shell_functions.h"

namespace vantrell {

std::optional<std::vector<std::string>> ProgramArguments() {
  const auto* line = reinterpret_cast<const char16_t*>(GetCommandLineW());
  std::vector<std::string> arguments;
  // Without arguments shell32 stays unloaded: the window starts as fast as before.
  if (!HoldsArgumentsAfterProgramName(line)) return arguments;
  int count = 0;
  LPWSTR* split = shell32::CommandLineToArgvW(GetCommandLineW(), &count);
  if (!split) return std::nullopt;
  for (int i = 1; i < count; ++i) {
    arguments.push_back(Utf8FromUtf16(reinterpret_cast<const char16_t*>(split[i])));
  }
  LocalFree(split);
  return arguments;
}

}  // namespace vantrell
