#pragma once
// The machine's own answers for the missing-file check: the process environment and the
// file system, through their UTF-16 calls so that paths in any language are looked up whole.
#include "store/missing_file_check.h"

namespace vantrell {

// Expands with ExpandEnvironmentStringsW; a path is missing when GetFileAttributesW finds no
// file or folder there, or finds a folder (a folder is not a program). Every other failure
// (access denied, a network that does not answer) is Unknown.
FileLookup SystemFileLookup();

}  // namespace vantrell
