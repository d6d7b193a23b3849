#pragma once
// Entries whose program is gone: which text of an entry names its executable, the path that
// text leads to, and what the window says about entries whose file is missing. The machine
// is reached through FileLookup, so the rules hold the same with a test's answers.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vantrell {

enum class FileState {
  Present,
  Missing,
  Unknown,  // could not be told (no rights, a network that does not answer): never marked
};

struct FileLookup {
  // The text with its %NAME% references replaced, as the system expands them.
  std::function<std::string(const std::string& text)> expandVariables;
  std::function<FileState(const std::string& path)> stateOf;
};

// An entry's default value as the list shows it. The placeholder of a value that is not text
// is no absolute path, so such an entry is never checked.
struct ExecutableText {
  std::string text;
  bool expandable = false;  // REG_EXPAND_SZ

  bool operator==(const ExecutableText&) const = default;
};

// The file the text names: variables expanded when the value is expandable, one pair of
// surrounding double quotes removed. Nothing for empty text, nor for a path that is not
// absolute (a drive letter and a backslash, or a UNC name): such a path means a different
// file for every folder a program starts in.
std::optional<std::string> PathToCheck(const ExecutableText& executable, const FileLookup& files);

// "File not found: <path>" when the file the text names is missing; empty otherwise.
std::string MissingFileNote(const ExecutableText& executable, const FileLookup& files);

// What the status after a load adds: nothing for 0, "; 1 entry points to a missing file",
// "; 3 entries point to missing files".
std::string MissingFilesNotice(std::size_t count);

}  // namespace vantrell
