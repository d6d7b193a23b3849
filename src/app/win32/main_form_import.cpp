// Import (Ctrl+O, or its button): a .reg file, checked whole before anything is written, shown
// in a preview of each entry it makes new, overwrites or deletes, and written on OK as one step
// that Ctrl+Z undoes. Entries of another view than the one shown go to their own view.
#include <windows.h>

#include <string>
#include <vector>

#include "app/entry_command_texts.h"
#include "app/import_entry_texts.h"
#include "app/win32/import_preview_dialog.h"
#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "app/win32/reg_file_dialog.h"
#include "app/win32/whole_file.h"
#include "platform/utf16_text.h"
#include "store/app_paths_access.h"
#include "store/reg_file_apply.h"
#include "store/reg_file_parser.h"
#include "store/reg_file_plan.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};
constexpr char kOtherViews[] = "Entries of another view than the one shown are imported into their own view.";

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "1 new, 2 overwritten" of the entries applied.
std::string CountsText(const ImportApplied& applied) {
  std::string text;
  for (const ImportKind kind : {ImportKind::New, ImportKind::Overwritten, ImportKind::Deleted}) {
    const auto count = std::count_if(applied.results.begin(), applied.results.end(), [kind](const ImportEntryResult& r) {
      return r.kind == kind && r.outcome == ImportEntryOutcome::Applied;
    });
    if (count == 0) continue;
    text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + ImportKindText(kind);
  }
  return text;
}

}  // namespace

void TForm1::ImportFile() {
  if (RefusedWhileLoading()) return;
  if (ProbeAppPathsAccess(registry_, view_) == AppPathsAccess::ReadOnly) {
    MessageDlg(kReadOnlyImport, MessageDialogType::Information, kOk);
    return;
  }
  const std::string path = ChooseRegFile(RegFileDialog::Open);
  if (path.empty()) return;
  std::vector<std::uint8_t> bytes;
  DWORD error = 0;
  const FileRead read = ReadWholeFile(path, kRegFileMaxBytes, bytes, error);
  if (read == FileRead::Failed) {
    MessageDlg("Could not read " + path + " (error " + std::to_string(error) + ")", MessageDialogType::Error, kOk);
    return;
  }
  const RegFile file = read == FileRead::TooLarge ? RegFile{{}, RegFileRefusal{RegFileProblem::TooLarge, 0}}
                                                  : ParseRegFile(bytes);
  const ImportPlan plan = PlanRegFileImport(registry_, file);
  if (plan.refusal) {
    MessageDlg(RegFileRefusalText(*plan.refusal), MessageDialogType::Error, kOk);
    SetStatusText("Nothing was imported from " + FileNameOf(path));
    return;
  }
  if (plan.entries.empty()) {
    SetStatusText("Nothing was imported: every entry " + FileNameOf(path) + " names is already as it says");
    return;
  }
  std::string lines;
  bool otherViews = false;
  for (const ImportEntry& entry : plan.entries) {
    lines += std::string(ImportKindText(entry.kind)) + ": " + Utf8FromUtf16(entry.name) + InView(entry.view) + "\r\n";
    otherViews = otherViews || entry.view != view_;
  }
  TImportPreviewDialog preview("Import " + FileNameOf(path), lines, otherViews ? kOtherViews : "");
  preview.Create();
  if (preview.ShowModal() != mrOk) {
    SetStatusText("Nothing was imported from " + FileNameOf(path));
    return;
  }
  ImportApplied applied = ApplyImportPlan(registry_, plan.entries);
  std::vector<std::string> namesShown;
  for (const EntryChange& change : applied.step) {
    if (change.view == view_) namesShown.push_back(Utf8FromUtf16(change.name));
  }
  undo_.Push(std::move(applied.step));
  if (!namesShown.empty()) RereadEntries(view_, namesShown);
  std::string status = CountsText(applied);
  status = status.empty() ? "Nothing was imported from " + FileNameOf(path)
                          : "Imported from " + FileNameOf(path) + ": " + status;
  for (const ImportEntryResult& result : applied.results) {
    if (result.outcome == ImportEntryOutcome::Applied) continue;
    status += "; " + Utf8FromUtf16(result.name) + InView(result.view) + " " + WhyImportNotApplied(result.outcome);
  }
  SetStatusText(status);
}

}  // namespace vantrell
