// Delete with several rows selected: one question for all of them, each entry deleted all or
// nothing, and those deleted kept as one step that Ctrl+Z undoes whole.
#include <algorithm>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "store/app_path_commands.h"
#include "store/several_entries_delete.h"

namespace vantrell {

namespace {

// The failed names a status names before it only counts the rest: it is one line.
constexpr std::size_t kNamesShown = 5;

// "1 of them is <what>", "2 of them are <what>".
std::string OfThem(std::size_t count, const char* one, const char* several) {
  return std::to_string(count) + " of them " + (count == 1 ? one : several);
}

// What the question adds for the entries that Ctrl+Z could not bring back.
std::string UndoWarnings(const std::vector<SnapshotResult>& measured) {
  const auto counted = [&measured](SnapshotResult result) {
    return static_cast<std::size_t>(std::count(measured.begin(), measured.end(), result));
  };
  const std::size_t tooLarge = counted(SnapshotResult::TooLarge);
  const std::size_t unreadable = counted(SnapshotResult::Unreadable);
  std::string warnings;
  if (tooLarge > 0) {
    warnings += "\n\n" + OfThem(tooLarge, "is too large to be kept for Ctrl+Z: its deletion cannot be undone.",
                                "are too large to be kept for Ctrl+Z: their deletion cannot be undone.");
  }
  if (unreadable > 0) {
    warnings += "\n\n" + OfThem(unreadable, "cannot be read whole: its deletion cannot be undone.",
                                "cannot be read whole: their deletion cannot be undone.");
  }
  return warnings;
}

// "; not deleted: a.exe, b.exe" with at most kNamesShown names, then "and <n> more".
std::string NotDeleted(const std::vector<std::string>& failed) {
  if (failed.empty()) return "";
  std::string text = "; not deleted: ";
  for (std::size_t i = 0; i < failed.size() && i < kNamesShown; ++i) text += (i == 0 ? "" : ", ") + failed[i];
  if (failed.size() > kNamesShown) text += " and " + std::to_string(failed.size() - kNamesShown) + " more";
  return text;
}

// What the status adds for the deleted entries that could not be held for Ctrl+Z.
std::string NotHeldNote(const ChangeStep& step) {
  const auto notHeld = static_cast<std::size_t>(std::count_if(
      step.begin(), step.end(), [](const EntryChange& change) { return change.held != SnapshotResult::Taken; }));
  if (notHeld == 0) return "";
  return " (" + std::to_string(notHeld) + " of them cannot be undone with Ctrl+Z)";
}

}  // namespace

void TForm1::DeleteSelectedRows() {
  std::vector<std::string> captions;
  for (const ListRow* row : lv1().SelectedRows()) captions.push_back(row->caption);
  std::vector<SnapshotResult> measured;
  measured.reserve(captions.size());
  for (const std::string& caption : captions) measured.push_back(MeasureAppPathEntry(registry_, caption, view_));
  const std::string count = std::to_string(captions.size());
  if (MessageDlg("Delete " + count + " Application Paths ?" + UndoWarnings(measured), MessageDialogType::Confirmation,
                 {true, true}) == mrCancel) {
    return;
  }
  SeveralDeleted result = DeleteAppPathEntries(registry_, captions, view_);
  const std::size_t deleted = result.step.size();
  const std::string undoNote = NotHeldNote(result.step);
  // Kept before the reload, which may fail: the entries are gone all the same.
  undo_.Push(std::move(result.step));
  ClearFields();
  RereadEntries(view_, captions);
  const std::string done = result.failed.empty() ? count : std::to_string(deleted) + " of " + count;
  SetStatusText(done + " Application Paths were Deleted" + InView(view_) + undoNote + NotDeleted(result.failed));
}

}  // namespace vantrell
