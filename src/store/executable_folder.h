#pragma once
// Open Folder: which file the shell's folder window shows selected for an entry, or why there is
// none to show. The machine is reached through FileLookup and `folderExists`, so the rules hold
// the same with a test's answers.
#include <functional>
#include <string>

#include "store/missing_file_check.h"

namespace vantrell {

struct FileToShow {
  std::string path;     // the executable to select in its folder; empty when there is none
  std::string problem;  // when there is none: why, naming the path
};

// The file the entry's default value names, as the missing-file check reads it (expanded when
// REG_EXPAND_SZ, surrounding quotes removed), when it is there. A file whose state the lookup
// cannot tell is handed on: the shell says what it finds. `commandName` names the entry in
// the problem of a value that names no file.
FileToShow FindFileToShow(const std::string& commandName, const ExecutableText& executable, const FileLookup& files,
                          const std::function<bool(const std::string& folder)>& folderExists);

// The folder holding `path`: the text before its last backslash or slash, a drive's root kept
// whole ("C:\"); empty when it names no folder.
std::string FolderOf(const std::string& path);

}  // namespace vantrell
