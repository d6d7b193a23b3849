#include "store/missing_file_check.h"

#include "store/typed_path.h"

namespace vantrell {

namespace {

constexpr char kNotePrefix[] = "File not found: ";

}  // namespace

std::optional<std::string> PathToCheck(const ExecutableText& executable, const FileLookup& files) {
  if (executable.text.empty()) return std::nullopt;
  std::string path =
      WithoutSurroundingQuotes(executable.expandable ? files.expandVariables(executable.text) : executable.text);
  if (!IsAbsolutePath(path)) return std::nullopt;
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
