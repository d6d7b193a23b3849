// The details of the selected entry (Alt+Enter, or a double-click on its row): every value and
// subkey, and the shell's values edited there, written as one change that Ctrl+Z undoes whole.
#include <string>

#include "app/win32/details_dialog.h"
#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "platform/utf16_text.h"
#include "store/entry_details.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};
constexpr char kSelectForDetails[] = "Select an Application Path to see its details";

// Why the details of the entry cannot be shown; null when they can.
const char* CannotShow(DetailsRead read) {
  switch (read) {
    case DetailsRead::TooLarge:
      return " is too large to show: it has over 4,096 keys or 4 MB of names and data";
    case DetailsRead::Unreadable:
      return " could not be read whole, so its details cannot be shown";
    case DetailsRead::Read:
    case DetailsRead::NotFound:
      break;
  }
  return nullptr;
}

// The status after OK; `undoNote` says when the change cannot be undone.
std::string OutcomeText(DetailsOutcome outcome, const std::string& name, const std::string& undoNote) {
  switch (outcome) {
    case DetailsOutcome::Written:
      return "Details of " + name + " were changed" + undoNote;
    case DetailsOutcome::NothingChanged:
      return "Details of " + name + " were not changed: nothing was edited";
    case DetailsOutcome::ChangedSince:
      return "Details of " + name + " were not changed: another program changed the entry since they were shown";
    case DetailsOutcome::ReadOnly:
      return "Details of " + name + " were not changed: the App Paths Registry Key is read-only for this user";
    case DetailsOutcome::AppPathsUnavailable:
      return "Details of " + name + " were not changed: the App Paths Registry Key could not be opened";
    case DetailsOutcome::Partial:
      return "Details of " + name +
             " could not be changed whole: the registry refused a change, and part of it could not be put back";
    case DetailsOutcome::Refused:
    case DetailsOutcome::Invalid:
      break;
  }
  return "Details of " + name + " were not changed: the registry refused a change, and the entry is as it was";
}

}  // namespace

void TForm1::ShowDetails() {
  if (RefusedWhileLoading()) return;
  const ListRow* selected = lv1().Selected();
  if (!selected) {
    SetStatusText(kSelectForDetails);
    return;
  }
  const std::string caption = selected->caption;
  EntryDetails details = ReadEntryDetails(registry_, caption, view_);
  if (details.result == DetailsRead::NotFound) {
    MessageDlg("Could not Find " + caption + " Registry Key", MessageDialogType::Error, kOk);
    ReloadAfterStaleRow();
    return;
  }
  if (const char* why = CannotShow(details.result)) {
    MessageDlg(caption + why, MessageDialogType::Information, kOk);
    return;
  }
  const std::string name = Utf8FromUtf16(details.entry.name);
  TDetailsDialog dialog(registry_, std::move(details));
  dialog.Create();
  dialog.ShowModal();
  if (!dialog.Outcome()) return;  // closed without OK: nothing written, nothing to say
  const DetailsOutcome outcome = *dialog.Outcome();
  // Kept before the reload, which may fail: the change is made all the same.
  const std::string undoNote = KeepForUndo(dialog.TakeChange());
  if (outcome != DetailsOutcome::NothingChanged) RereadEntries(view_, {name});
  SetStatusText(OutcomeText(outcome, name, undoNote) + InView(view_));
}

}  // namespace vantrell
