// The commands of the main window: Create, Delete, Clear Fields, Refresh List, Exit, About,
// and the hover nudge of the pictures that run them.
#include <string>

#include "app/entry_command_texts.h"
#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "store/app_path_commands.h"
#include "store/app_path_list.h"
#include "store/app_paths_access.h"
#include "ui/dpi_scaling.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};
constexpr MessageDialogButtons kOkCancel{true, true};

constexpr char kSelectToDelete[] = "You Must Select Application Path to Delete";
constexpr char kNoSuchName[] = "There is No Application Path with this Name !";
constexpr char kNotWritten[] = "Nothing was written: the Application Path was not created";
constexpr char kAdded[] = "New Application Path Successfully Added";
constexpr char kNothingAdded[] = "Could not open the App Paths Registry Key: nothing was added";
constexpr char kDeleted[] = "Application Path was Deleted";
constexpr char kNotDeleted[] = "Application Path could not be Deleted";
constexpr char kAsItWas[] = ": the registry refused a change, and the entry is as it was";
constexpr char kPartlyDeleted[] =
    "Application Path could not be Deleted whole: the registry refused a change, and part of it could not be put back";
constexpr char kCleared[] = "Fields are ready for to enter a new Application Path";
constexpr char kReloaded[] = "List was reloaded and refreshed";

// What the Delete question adds for an entry that Ctrl+Z could not bring back.
std::string UndoWarning(SnapshotResult measured) {
  switch (measured) {
    case SnapshotResult::TooLarge:
      return "\n\nIt is too large to be kept for Ctrl+Z: the deletion cannot be undone.";
    case SnapshotResult::Unreadable:
      return "\n\nIt cannot be read whole: the deletion cannot be undone.";
    case SnapshotResult::Taken:
      break;
  }
  return "";
}

constexpr const char* kImageButtons[] = {"image2", "image3", "image4", "image5", "image6", "image7"};
// Designed at 96 dpi, like every other distance of the window.
constexpr int kHoverOffset = 2;

}  // namespace

void TForm1::RegisterCommandHandlers() {
  RegisterHandler("image2Click", [this](Control& sender) { image2Click(sender); });
  RegisterHandler("image3Click", [this](Control& sender) { image3Click(sender); });
  RegisterHandler("image4Click", [this](Control& sender) { image4Click(sender); });
  RegisterHandler("image5Click", [this](Control& sender) { image5Click(sender); });
  RegisterHandler("image6Click", [this](Control& sender) { image6Click(sender); });
  RegisterHandler("image7Click", [this](Control& sender) { image7Click(sender); });
  // Each picture has handlers of its own name; they all do the same.
  for (const char* image : kImageButtons) {
    RegisterHandler(std::string(image) + "MouseEnter", [this](Control& sender) { ImageButtonMouseEnter(sender); });
    RegisterHandler(std::string(image) + "MouseLeave", [this](Control& sender) { ImageButtonMouseLeave(sender); });
  }
}

void TForm1::AddKeyCommands() {
  auto click = [](Image* image) { return [image] { image->Click(); }; };
  keyCommands_.Add(FCONTROL, 'S', click(controls_.image2));
  keyCommands_.AddWhileFocused(lv1(), 0, VK_DELETE, click(controls_.image4));
  keyCommands_.Add(FCONTROL, 'N', click(controls_.image3));
  keyCommands_.Add(0, VK_F5, click(controls_.image5));
  keyCommands_.Add(0, VK_F1, click(controls_.image7));
  keyCommands_.Add(FCONTROL, 'Z', [this] { UndoLastChange(); });
  keyCommands_.Add(FALT, VK_RETURN, [this] { ShowDetails(); });
  AddViewKeys();
  AddFindKeys();
  AddComputerKeys();
}

void TForm1::ClearFields() {
  shownEntry_.reset();
  edt1().SetText("");
  edt2().SetText("");
  edt3().SetText("");
}

void TForm1::image2Click(Control&) {
  if (RefusedWhileLoading()) return;
  // The checks look at the texts as typed, before the name is normalised.
  if (edt1().Text().empty()) {
    MessageDlg(kNameMissing, MessageDialogType::Information, kOk);
    return;
  }
  if (edt2().Text().empty()) {
    MessageDlg(kExecutableMissing, MessageDialogType::Information, kOk);
    // A row whose entry another program removed loads empty fields: the list shows it no longer.
    if (const ListRow* selected = lv1().Selected(); selected && !AppPathEntryExists(registry_, selected->caption, view_)) {
      ReloadAfterStaleRow();
    }
    return;
  }
  // The normalised name is shown before anything is written, so it stays whatever fails later.
  CreateResult result = CreateAppPathEntry(registry_, edt1().Text(), edt2().Text(), edt3().Text(),
                                           [this](const std::string& name) { edt1().SetText(name); }, view_,
                                           ChecksForCreate());
  const CreateOutcome outcome = result.outcome;
  if (outcome == CreateOutcome::Cancelled) {
    SetStatusText(kNotWritten);
    return;
  }
  // Like the other refusals, it leaves the fields, the list and the status as they are:
  // nothing was done, and nothing typed is lost.
  if (outcome == CreateOutcome::ReadOnly) {
    MessageDlg(kReadOnlyCreate, MessageDialogType::Information, kOk);
    return;
  }
  if (const char* refusal = Refusal(outcome)) {
    MessageDlg(refusal, MessageDialogType::Information, kOk);
    return;
  }
  // Kept before the reload, which may fail: the change is made all the same.
  const std::string undoNote = KeepForUndo(std::move(result.change));
  // Cleared only once the reload has worked: a failed reload leaves the fields to try again.
  // App Paths that could not be opened may be gone: the list shows what is left of it.
  if (outcome == CreateOutcome::Written) {
    RereadEntries(view_, {result.keyName});
  } else {
    LoadValuesAndKeys();
  }
  ClearFields();
  SetStatusText(outcome == CreateOutcome::Written ? kAdded + InView(view_) + undoNote : kNothingAdded + InView(view_));
}

void TForm1::image4Click(Control&) {
  if (RefusedWhileLoading()) return;
  const ListRow* selected = lv1().Selected();
  // Selecting several rows empties the field: the rows name what goes.
  const bool several = lv1().SelectedCount() > 1;
  // With no row selected the field names nothing that could be deleted.
  if ((edt1().Text().empty() && !several) || !selected) {
    MessageDlg(kSelectToDelete, MessageDialogType::Information, kOk);
    return;
  }
  const std::string caption = selected->caption;
  // A name typed while several rows are selected names one entry, not the rows.
  if (several ? !edt1().Text().empty() : edt1().Text() != caption) {
    MessageDlg(kNoSuchName, MessageDialogType::Error, kOk);
    return;
  }
  // Asking first would be a question whose answer could not be carried out.
  if (ProbeAppPathsAccess(registry_, view_) == AppPathsAccess::ReadOnly) {
    MessageDlg(kReadOnlyDelete, MessageDialogType::Information, kOk);
    return;
  }
  if (several) {
    DeleteSelectedRows();
    return;
  }
  // An entry that cannot be kept for Ctrl+Z is said so before it is gone.
  const std::string warning = UndoWarning(MeasureAppPathEntry(registry_, caption, view_));
  if (MessageDlg("Delete Application Path " + caption + " ?" + warning, MessageDialogType::Confirmation,
                 kOkCancel) == mrCancel) {
    return;
  }
  DeleteResult result = DeleteAppPathEntry(registry_, caption, view_);
  const DeleteOutcome outcome = result.outcome;
  if (outcome == DeleteOutcome::ReadOnly) {
    MessageDlg(kReadOnlyDelete, MessageDialogType::Information, kOk);
    return;
  }
  if (outcome == DeleteOutcome::NotFound) {
    MessageDlg(NotFoundText(caption), MessageDialogType::Error, kOk);
    ReloadAfterStaleRow();
    return;
  }
  const std::string undoNote = KeepForUndo(std::move(result.change));
  ClearFields();
  RereadEntries(view_, {caption});
  const std::string where = InView(view_);
  switch (outcome) {
    case DeleteOutcome::Deleted:
      SetStatusText(kDeleted + where + undoNote);
      break;
    case DeleteOutcome::PartlyDeleted:
      SetStatusText(kPartlyDeleted + where);
      break;
    default:
      SetStatusText(kNotDeleted + where + kAsItWas);
      break;
  }
}

void TForm1::ReloadAfterStaleRow() {
  // The fields stay: they hold what the user may want to write again.
  LoadValuesAndKeys();
  SetStatusText(WithListNotices(kReloaded + InView(view_)));
}

void TForm1::image3Click(Control&) {
  ClearFields();
  edt1().SetFocus();
  SetStatusText(kCleared);
}

void TForm1::image5Click(Control&) {
  StartLoad([this] { return kReloaded + InView(view_); });
}

void TForm1::image6Click(Control&) { Close(); }

void TForm1::image7Click(Control&) {
  if (aboutBox_) aboutBox_->ShowModal();
}

void TForm1::ImageButtonMouseEnter(Control& sender) {
  const int offset = ScaleToDpi(kHoverOffset, sender.Dpi());
  sender.SetTop(sender.Top() + offset);
  sender.SetLeft(sender.Left() + offset);
}

void TForm1::ImageButtonMouseLeave(Control& sender) {
  const int offset = ScaleToDpi(kHoverOffset, sender.Dpi());
  sender.SetTop(sender.Top() - offset);
  sender.SetLeft(sender.Left() - offset);
}

}  // namespace vantrell
