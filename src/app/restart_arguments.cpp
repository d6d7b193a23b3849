#include "app/restart_arguments.h"

#include "app/command_line_arguments.h"

namespace vantrell {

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
  std::string arguments = "--view " + ViewWord(view);
  if (!computer.empty()) arguments += " --computer " + QuotedArgument(computer);
  return arguments;
}

}  // namespace vantrell
