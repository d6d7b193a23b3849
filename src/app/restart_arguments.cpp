#include "app/restart_arguments.h"

namespace vantrell {

const char* ViewOptionName(AppPathsView view) {
  switch (view) {
    case AppPathsView::Machine32Bit:
      return "machine32";
    case AppPathsView::CurrentUser:
      return "user";
    case AppPathsView::Machine:
      break;
  }
  return "machine";
}

std::string QuotedArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are plain text unless a quote follows them: then each stands for half of two.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + '"';
}

std::string RestartArguments(AppPathsView view, const std::string& computer) {
  std::string arguments = std::string("--view ") + ViewOptionName(view);
  if (!computer.empty()) arguments += " --computer " + QuotedArgument(computer);
  return arguments;
}

}  // namespace vantrell
