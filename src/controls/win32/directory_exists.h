#pragma once
// Whether a path names an existing directory on disk.
#include <string>

namespace vantrell {

// GetFileAttributesA succeeds and reports a directory; an empty path does not exist.
bool DirectoryExistsOnDisk(const std::string& path);

}  // namespace vantrell
