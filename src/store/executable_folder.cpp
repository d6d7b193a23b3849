#include "store/executable_folder.h"

#include <optional>

namespace vantrell {

FileToShow FindFileToShow(const std::string& commandName, const ExecutableText& executable, const FileLookup& files,
                          const std::function<bool(const std::string& folder)>& folderExists) {
  if (executable.text.empty()) {
    return {"", commandName + " names no executable file: there is no folder to open."};
  }
  const std::optional<std::string> path = PathToCheck(executable, files);
  if (!path) return {"", "The executable path " + executable.text + " is not a full path: there is no folder to open."};
  if (files.stateOf(*path) != FileState::Missing) return {*path, ""};
  const std::string folder = FolderOf(*path);
  if (!folderExists(folder)) return {"", "The folder " + folder + " does not exist."};
  return {"", "The file " + *path + " does not exist."};
}

std::string FolderOf(const std::string& path) {
  const std::size_t last = path.find_last_of("\\/");
  if (last == std::string::npos) return "";
  // "C:\tool.exe" lies in "C:\", not in the drive's current folder "C:".
  if (last == 2 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, last);
}

}  // namespace vantrell
