#pragma once
// The arguments with which the program starts itself again (elevated) on the view and the
// computer this window shows, as one command-line text.
#include <string>

#include "store/app_paths_view.h"

namespace vantrell {

// `argument` written so that the platform's command-line parser (CommandLineToArgvW, and the C
// runtime's) reads it back unchanged: as it is when it holds no space, tab, line break or quote,
// otherwise in quotes, each quote escaped and the backslashes before a quote or the closing
// quote doubled. Text outside ASCII passes through.
std::string QuotedArgument(const std::string& argument);

// "--view <name>", then " --computer <name>" unless `computer` is empty (this computer).
std::string RestartArguments(AppPathsView view, const std::string& computer);

}  // namespace vantrell
