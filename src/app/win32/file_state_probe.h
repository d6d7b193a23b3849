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

// Long enough for any disk or network that answers; a path on one that does not is not waited for.
inline constexpr DWORD kFileLookUpWaitMs = 2000;

// The same look-ups, each file's state probed as ProbeFileState does, for a command that asks
// about one file while the window waits.
FileLookup WithBoundedWait(FileLookup files, DWORD waitMs = kFileLookUpWaitMs);

}  // namespace vantrell
