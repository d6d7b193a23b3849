#include "controls/win32/directory_exists.h"

#include <windows.h>

namespace vantrell {

bool DirectoryExistsOnDisk(const std::string& path) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace vantrell
