// Marking the rows the shell cannot use as they read: those whose executable is gone (checked
// off the window's thread after each load, shown when the check is done) and those whose plain
// text holds a %NAME% reference (known at once).
#include <algorithm>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "store/missing_file_check.h"
#include "store/unexpanded_reference.h"

namespace vantrell {

void TForm1::NoteUnexpandedReferences(const std::vector<AppPathRow>& entries) {
  unexpandedNotes_.clear();
  unexpandedNotes_.reserve(entries.size());
  for (const AppPathRow& entry : entries) unexpandedNotes_.push_back(UnexpandedReferenceNote(entry));
  entriesWithUnexpandedReferences_ = static_cast<std::size_t>(
      std::count_if(unexpandedNotes_.begin(), unexpandedNotes_.end(), [](const std::string& note) { return !note.empty(); }));
}

void TForm1::CheckForMissingFiles(const std::vector<AppPathRow>& entries) {
  entriesWithMissingFiles_ = 0;
  // Another computer's paths are on its disks, which this one cannot look at.
  if (!missingFiles_ || registry_.Connected()) return;
  std::vector<ExecutableText> executables;
  executables.reserve(entries.size());
  for (const AppPathRow& entry : entries) executables.push_back({entry.executable, entry.executableExpands});
  missingFiles_->Start(Handle(), std::move(executables));
}

void TForm1::ShowMissingFiles(std::uint64_t number) {
  // A check of this computer's list, started before another computer was connected.
  if (registry_.Connected()) return;
  std::optional<std::vector<std::string>> notes = missingFiles_ ? missingFiles_->TakeNotes(number) : std::nullopt;
  if (!notes) return;  // a later load voided it
  entriesWithMissingFiles_ = static_cast<std::size_t>(
      std::count_if(notes->begin(), notes->end(), [](const std::string& note) { return !note.empty(); }));
  NoteEntriesMissingFile(*notes);
  // A row may be marked for both reasons; its tooltip then gives both.
  for (std::size_t row = 0; row < notes->size() && row < unexpandedNotes_.size(); ++row) {
    const std::string& unexpanded = unexpandedNotes_[row];
    std::string& missing = (*notes)[row];
    if (!unexpanded.empty()) missing = missing.empty() ? unexpanded : unexpanded + "; " + missing;
  }
  lv1().SetNotes(std::move(*notes));
  // A command's own status since then says what the user last did; it stays.
  if (stsbr1().SimpleText() == listStatusShown_) SetStatusText(WithListNotices(listStatus_));
}

}  // namespace vantrell
