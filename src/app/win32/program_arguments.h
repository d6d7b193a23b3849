#pragma once
// The program's arguments as the system split them, in UTF-8 whatever their script.
#include <optional>
#include <string>
#include <vector>

namespace vantrell {

// From GetCommandLineW, split as CommandLineToArgvW splits it, without the program's own name;
// none when the line could not be split.
std::optional<std::vector<std::string>> ProgramArguments();

}  // namespace vantrell
