#include "app/program_command_line.h"

namespace vantrell {

bool HoldsArgumentsAfterProgramName(std::u16string_view commandLine) {
  std::size_t end = 0;
  if (commandLine.starts_with(u'"')) {
    end = commandLine.find(u'"', 1);
    end = end == std::u16string_view::npos ? commandLine.size() : end + 1;
  } else {
    end = commandLine.find_first_of(u" \t");
    if (end == std::u16string_view::npos) end = commandLine.size();
  }
  return commandLine.find_first_not_of(u" \t", end) != std::u16string_view::npos;
}

}  // namespace vantrell
