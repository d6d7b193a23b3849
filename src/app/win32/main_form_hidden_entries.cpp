// Marking the entries the shell's order of lookup decides between: in a machine view, those a
// current user's entry of the same name hides; in the current user's view, those that hide one.
#include <algorithm>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "store/hidden_entries.h"

namespace vantrell {

std::vector<std::string> TForm1::NoteHiddenEntries(const std::vector<AppPathRow>& entries,
                                                  const std::vector<std::string>& counterpartNames) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const AppPathRow& entry : entries) names.push_back(entry.name);
  std::vector<std::string> remarks = HiddenEntryNotes(names, counterpartNames, view_);
  entriesHiddenOrHiding_ = static_cast<std::size_t>(
      std::count_if(remarks.begin(), remarks.end(), [](const std::string& remark) { return !remark.empty(); }));
  return remarks;
}

}  // namespace vantrell
