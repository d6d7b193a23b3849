#pragma once
// Looks at one file off the window's thread and waits a bounded time for the answer, so that a
// question about a typed path never holds up the window on a network that does not answer.
#include <windows.h>

#include <string>

#include "store/missing_file_check.h"

namespace vantrell {

// How the file at `path` stands, as files.stateOf tells; Unknown when that takes longer than
// `waitMs` (the look-up then ends by itself, its answer dropped) or no thread could be started.
FileState ProbeFileState(const FileLookup& files, const std::string& path, DWORD waitMs);

}  // namespace vantrell
