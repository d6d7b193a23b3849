// Re-reading only the rows a command changed: a few registry calls instead of the whole list,
// with the list, its marks and its counts as a full load would leave them.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/win32/main_form.h"
#include "platform/registry_name_case.h"
#include "platform/utf16_text.h"
#include "store/app_paths_listing.h"
#include "store/hidden_entries.h"

namespace vantrell {

namespace {

bool SameName(const std::string& a, const std::string& b) {
  return SameRegistryName(Utf16FromUtf8(a), Utf16FromUtf8(b));
}

std::vector<AppPathRow>::iterator EntryNamed(std::vector<AppPathRow>& entries, const std::string& name) {
  return std::find_if(entries.begin(), entries.end(), [&](const AppPathRow& entry) { return SameName(entry.name, name); });
}

// A name as the registry compares it.
std::u16string Folded(const std::string& name) {
  std::u16string folded = Utf16FromUtf8(name);
  for (char16_t& unit : folded) unit = FoldRegistryNameUnit(unit);
  return folded;
}

// The entries in the registry's order as `ordered` (its names) gives it, each spelt as stored
// there; an entry gone from it since goes last, in the order it had.
void PutInRegistryOrder(std::vector<AppPathRow>& entries, const std::vector<std::string>& ordered) {
  std::unordered_map<std::u16string, std::size_t> byName;
  byName.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) byName.emplace(Folded(entries[i].name), i);
  std::vector<AppPathRow> arranged;
  arranged.reserve(entries.size());
  std::vector<bool> placed(entries.size(), false);
  for (const std::string& name : ordered) {
    const auto found = byName.find(Folded(name));
    if (found == byName.end() || placed[found->second]) continue;
    placed[found->second] = true;
    AppPathRow& entry = entries[found->second];
    entry.name = name;
    arranged.push_back(std::move(entry));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!placed[i]) arranged.push_back(std::move(entries[i]));
  }
  entries = std::move(arranged);
}

}  // namespace

std::vector<AppPathRow> TForm1::EntriesOfRows() const {
  const std::vector<const ListRow*> rows = controls_.lv1->RowsAsGiven();
  std::vector<AppPathRow> entries;
  entries.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ListRow& row = *rows[i];
    AppPathRow& entry = entries.emplace_back();
    entry.name = row.caption;
    entry.executable = CellText(row, 1);
    entry.hasDependencyFolder = row.subItems.size() > 1;
    entry.dependencyFolder = CellText(row, 2);
    if (i >= entryFlags_.size()) continue;
    entry.executableExpands = entryFlags_[i].executableExpands;
    entry.folderExpands = entryFlags_[i].folderExpands;
    entry.holdsValueThatIsNotText = entryFlags_[i].holdsValueThatIsNotText;
    entry.holdsTextTooLong = entryFlags_[i].holdsTextTooLong;
  }
  return entries;
}

void TForm1::RereadEntries(AppPathsView view, const std::vector<std::string>& names) {
  if (view != view_) return;
  std::vector<AppPathRow> entries = EntriesOfRows();
  const AppPathsListing listing(registry_, view_);
  bool added = false;
  for (const std::string& name : names) {
    std::optional<AppPathRow> read = listing.ReadEntry(name);
    const auto shown = EntryNamed(entries, name);
    if (shown == entries.end()) {
      if (!read) continue;
      entries.push_back(std::move(*read));
      added = true;
    } else if (read) {
      read->name = std::move(shown->name);  // as stored: the name asked for may be spelt otherwise
      *shown = std::move(*read);
    } else {
      entries.erase(shown);
    }
  }
  // Only a new entry needs the registry's order, which its names alone tell.
  if (added) PutInRegistryOrder(entries, AppPathEntryNames(registry_, view_));
  ShowEntries(entries);
}

}  // namespace vantrell
