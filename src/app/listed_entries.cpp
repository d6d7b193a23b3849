#include "app/listed_entries.h"

#include <cstddef>

#include "store/hidden_entries.h"
#include "store/unexpanded_reference.h"

namespace vantrell {

ListedEntries ReadListedEntries(RegistryApi& api, AppPathsView view, const FileLookup& files) {
  std::vector<AppPathRow> rows;
  ListedEntries listed;
  listed.access = LoadAppPathRows(api, rows, view);
  std::vector<std::string> names;
  names.reserve(rows.size());
  for (const auto& row : rows) names.push_back(row.name);
  const std::vector<std::string> hidden =
      HiddenEntryNotes(names, AppPathEntryNames(api, CounterpartView(view)), view);
  listed.entries.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ListedEntry& entry = listed.entries.emplace_back();
    entry.row = std::move(rows[i]);
    entry.missingFileNote = MissingFileNote({entry.row.executable, entry.row.executableExpands}, files);
    entry.unexpandedNote = UnexpandedReferenceNote(entry.row);
    entry.hiddenNote = hidden[i];
  }
  return listed;
}

std::vector<std::string> MarkWords(const ListedEntry& entry, AppPathsView view) {
  std::vector<std::string> words;
  if (!entry.missingFileNote.empty()) words.emplace_back("missing-file");
  if (!entry.unexpandedNote.empty()) words.emplace_back("unexpanded");
  if (!entry.hiddenNote.empty()) words.emplace_back(view == AppPathsView::CurrentUser ? "hides" : "hidden");
  if (entry.row.holdsValueThatIsNotText) words.emplace_back("not-text");
  if (entry.row.holdsTextTooLong) words.emplace_back("too-long");
  return words;
}

}  // namespace vantrell
