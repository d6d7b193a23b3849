#include "store/missing_file_check.h"

namespace vantrell {

namespace {

constexpr char kNotePrefix[] = "File not found: ";

bool IsSlash(char c) { return c == '\\' || c == '/'; }

bool IsAbsolute(const std::string& path) {
  const bool drive = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                     path[1] == ':' && IsSlash(path[2]);
  const bool unc = path.size() >= 3 && IsSlash(path[0]) && IsSlash(path[1]);
  return drive || unc;
}

std::string WithoutSurroundingQuotes(std::string path) {
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') return path.substr(1, path.size() - 2);
  return path;
}

}  // namespace

std::optional<std::string> PathToCheck(const ExecutableText& executable, const FileLookup& files) {
  if (executable.text.empty()) return std::nullopt;
  std::string path =
      WithoutSurroundingQuotes(executable.expandable ? files.expandVariables(executable.text) : executable.text);
  if (!IsAbsolute(path)) return std::nullopt;
  return path;
}

std::string MissingFileNote(const ExecutableText& executable, const FileLookup& files) {
  const std::optional<std::string> path = PathToCheck(executable, files);
  if (!path || files.stateOf(*path) != FileState::Missing) return "";
  return kNotePrefix + *path;
}

std::string MissingFilesNotice(std::size_t count) {
  if (count == 0) return "";
  if (count == 1) return "; 1 entry points to a missing file";
  return "; " + std::to_string(count) + " entries point to missing files";
}

}  // namespace vantrell
