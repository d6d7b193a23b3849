#include "app/win32/main_form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/main_window_layout.h"
#include "app/win32/app_path_list_row.h"
#include "app/win32/main_window_minimum.h"
#include "store/app_path_list.h"
#include "store/hidden_entries.h"
#include "store/missing_file_check.h"
#include "store/unexpanded_reference.h"
#include "ui/win32/application.h"

namespace vantrell {

TForm1::TForm1(RegistryApi& registry, std::optional<FileLookup> files, RootConnector connect)
    : registry_(registry, std::move(connect)), files_(files) {
  if (files) missingFiles_.emplace(std::move(*files), kMissingFilesChecked);
  RegisterHandler("FormCreate", [this](Control& sender) { FormCreate(sender); });
  RegisterHandler("lv1Click", [this](Control& sender) { lv1Click(sender); });
  RegisterHandler("lv1DblClick", [this](Control& sender) { lv1DblClick(sender); });
  RegisterHandler("lv1KeyDown", [this](Control& sender) { lv1KeyDown(sender); });
  RegisterHandler("lv1KeyUp", [this](Control& sender) { lv1KeyUp(sender); });
  RegisterCommandHandlers();
  RegisterTryHandlers();
  RegisterRestartHandler();
  RegisterRegFileHandlers();
}

TForm1::~TForm1() { Application::Instance().ForgetKeyCommands(&keyCommands_); }

void TForm1::Create() {
  CreateFromResource("FORM1");
  Application::Instance().SetKeyCommands(&keyCommands_);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // An accelerator's WM_COMMAND: notification code 1 and no control.
  if (message == WM_COMMAND && HIWORD(wParam) == 1 && lParam == 0 && keyCommands_.Run(LOWORD(wParam))) return 0;
  if (message == kMissingFilesChecked) {
    ShowMissingFiles(wParam);
    return 0;
  }
  if (message == kAnswerPosted) {
    TakeAnswers();
    return 0;
  }
  // A command's dialog ended: what answered meanwhile is taken once the command is over.
  if (message == WM_ENABLE && wParam && (connecting_ || restarting_)) PostMessageW(Handle(), kAnswerPosted, 0, 0);
  if (message == kListRowsReady) {
    TakeLoadedRows(wParam);
    return 0;
  }
  return Form::HandleMessage(message, wParam, lParam);
}

// Laid out again at the new scale: the creation arithmetic runs as it did at creation.
void TForm1::DpiChanged() { PlaceMainWindow(*this, controls_); }

void TForm1::FormCreate(Control&) {
  PlaceMainWindow(*this, controls_);
  AddKeyCommands();
  AddTryCommands();
  AddRestartCommand();
  AddRegFileCommands();
  // The window shows at once; its rows follow.
  StartLoad([this] { return ReadyText(); });
}

namespace {

std::size_t CountEntries(const std::vector<AppPathRow>& entries, bool AppPathRow::*flag) {
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [flag](const AppPathRow& entry) { return entry.*flag; }));
}

// "; 1 entry holds <what>", "; 2 entries hold <what>"; nothing for none.
std::string CountedNotice(std::size_t count, const std::string& what) {
  if (count == 0) return "";
  return (count == 1 ? "; 1 entry holds " : "; " + std::to_string(count) + " entries hold ") + what;
}

// `remarks`: one per entry.
std::vector<ListRow> ListRowsOf(std::vector<AppPathRow>& entries, std::vector<std::string>& remarks) {
  std::vector<ListRow> rows;
  rows.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ListRow row = ListRowOf(std::move(entries[i]));
    row.remark = std::move(remarks[i]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void TForm1::LoadValuesAndKeys() {
  if (loader_) loader_->Cancel();
  loadingEntries_.clear();
  lv1().Clear();
  std::vector<AppPathRow> entries;
  AppPathsAccess access = AppPathsAccess::Unavailable;
  // Until this load says otherwise: a failed load must not keep the notice of the view before.
  appPathsReadOnly_ = false;
  try {
    access = LoadAppPathRows(registry_, entries, view_);
  } catch (...) {
    // The rows read before the failing value stay; the error goes on to the error box.
    ShowEntries(entries);
    throw;
  }
  appPathsReadOnly_ = access == AppPathsAccess::ReadOnly;
  ShowEntries(entries);
}

void TForm1::ShowEntries(std::vector<AppPathRow>& entries) {
  std::vector<std::string> remarks = NoteEntries(entries, AppPathEntryNames(registry_, CounterpartView(view_)));
  lv1().SetRows(ListRowsOf(entries, remarks));
  ShowNotesOfEntries();
}

std::vector<std::string> TForm1::NoteEntries(const std::vector<AppPathRow>& entries,
                                             const std::vector<std::string>& counterpartNames) {
  entriesWithValuesNotText_ = CountEntries(entries, &AppPathRow::holdsValueThatIsNotText);
  entriesWithTextTooLong_ = CountEntries(entries, &AppPathRow::holdsTextTooLong);
  entryFlags_.clear();
  entryFlags_.reserve(entries.size());
  for (const AppPathRow& entry : entries) {
    entryFlags_.push_back(
        {entry.executableExpands, entry.folderExpands, entry.holdsValueThatIsNotText, entry.holdsTextTooLong});
  }
  NoteUnexpandedReferences(entries);
  NoteEntriesNotText(entries);
  CheckForMissingFiles(entries);
  return NoteHiddenEntries(entries, counterpartNames);
}

void TForm1::ShowNotesOfEntries() {
  KeepFindForNewRows();
  if (entriesWithUnexpandedReferences_ > 0) lv1().SetNotes(unexpandedNotes_);
  ShowRestartCommandWhileReadOnly();
}

std::string TForm1::WithListNotices(const std::string& status) {
  const std::string readOnly = appPathsReadOnly_ ? " (read-only: run as administrator to change them)" : "";
  listStatus_ = status;
  listStatusShown_ = status + readOnly + CountedNotice(entriesWithValuesNotText_, "values that are not text") +
                     CountedNotice(entriesWithTextTooLong_, "text too long for a path") +
                     UnexpandedReferencesNotice(entriesWithUnexpandedReferences_) +
                     HiddenEntriesNotice(entriesHiddenOrHiding_, view_) +
                     MissingFilesNotice(entriesWithMissingFiles_);
  return listStatusShown_;
}

void TForm1::SetTheLineFocuse() {
  // Several rows: the fields could describe only one of them, and Delete takes them all.
  if (lv1().SelectedCount() > 1) {
    ClearFields();
    return;
  }
  const ListRow* selected = lv1().Selected();
  if (!selected) return;  // nothing selected: the fields keep what they hold
  ShowAppPathEntry(registry_, selected->caption,
                   {[this](const std::string& text) { edt1().SetText(text); },
                    [this](const std::string& text) { edt2().SetText(text); },
                    [this](const std::string& text) { edt3().SetText(text); }},
                   view_);
  RememberShownEntry();
  rowFill_ = RowFill{lv1().RowsLoaded(), selected->caption, {edt1().Changes(), edt2().Changes(), edt3().Changes()}};
}

void TForm1::lv1Click(Control&) { SetTheLineFocuse(); }
void TForm1::lv1DblClick(Control&) {
  SetTheLineFocuse();
  ShowDetails();
}
void TForm1::lv1KeyDown(Control&) { FillForListKey(); }
void TForm1::lv1KeyUp(Control&) { FillForListKey(); }

bool TForm1::FieldsShowSelectedRow() {
  const ListRow* selected = lv1().SoleSelected();
  return selected && rowFill_ && rowFill_->rowsLoaded == lv1().RowsLoaded() && rowFill_->caption == selected->caption &&
         rowFill_->fieldChanges[0] == edt1().Changes() && rowFill_->fieldChanges[1] == edt2().Changes() &&
         rowFill_->fieldChanges[2] == edt3().Changes();
}

void TForm1::FillForListKey() {
  // Key-down fills before the list moves, key-up after: a key that leaves the row the fields
  // were filled from (a letter that still names it, Shift, the next key of a run) would read
  // the same entry again, a few milliseconds a key under Wine.
  if (!FieldsShowSelectedRow()) SetTheLineFocuse();
}

void TForm1::SetStatusText(const std::string& text) { stsbr1().SetSimpleText(text); }

}  // namespace vantrell
