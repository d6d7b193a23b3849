#include "store/unexpanded_reference.h"

namespace vantrell {

std::string FirstVariableReference(std::string_view text) {
  for (std::size_t open = text.find('%'); open != std::string_view::npos; open = text.find('%', open + 1)) {
    const std::size_t close = text.find_first_of("%\\", open + 1);
    if (close == std::string_view::npos) return "";
    if (text[close] == '%' && close > open + 1) return std::string(text.substr(open, close - open + 1));
  }
  return "";
}

namespace {

std::string NoteFor(const char* what, const std::string& text, bool expands) {
  if (expands) return "";
  const std::string reference = FirstVariableReference(text);
  if (reference.empty()) return "";
  return std::string(what) + " holds " + reference + " but is stored as REG_SZ, so the shell will not expand it";
}

}  // namespace

std::string UnexpandedReferenceNote(const AppPathRow& row) {
  // The placeholder of a value that is not text names no reference, so such a value never counts.
  const std::string executable = NoteFor("The executable path", row.executable, row.executableExpands);
  const std::string folder =
      row.hasDependencyFolder ? NoteFor("The dependency folder", row.dependencyFolder, row.folderExpands) : "";
  if (executable.empty() || folder.empty()) return executable + folder;
  return executable + "; " + folder;
}

std::string UnexpandedReferencesNotice(std::size_t count) {
  if (count == 0) return "";
  if (count == 1) return "; 1 entry has a %NAME% reference the shell will not expand";
  return "; " + std::to_string(count) + " entries have %NAME% references the shell will not expand";
}

}  // namespace vantrell
