#pragma once
// The command line with which the system's file manager opens a file's folder, the file selected.
#include <string>

namespace vantrell {

// "/select,<path>". The path is quoted only when it holds a comma, which would end it: Wine's
// file manager takes no quotes there, the system's takes the path either way.
std::string SelectInFolderParameters(const std::string& path);

}  // namespace vantrell
