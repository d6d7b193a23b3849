// Export (Ctrl+Shift+S, or its button): the selected entries, or with none every entry of the
// view shown, to a .reg file chosen in the system's save dialog. Import's button and key are
// wired here too (main_form_import.cpp).
#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "app/win32/reg_file_dialog.h"
#include "app/win32/whole_file.h"
#include "store/reg_file_writer.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};
std::string WhyNotExported(const RegFileExport& out) {
  switch (out.outcome) {
    case ExportOutcome::EntryUnreadable:
      return out.entry + " could not be read whole";
    case ExportOutcome::NameNotWritable:
      return out.entry + " holds a name with a line break, which a .reg file cannot hold";
    case ExportOutcome::AppPathsUnavailable:
    case ExportOutcome::Written:
      break;
  }
  return "the App Paths Registry Key could not be opened";
}

std::string EntriesText(std::size_t count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

}  // namespace

void TForm1::RegisterRegFileHandlers() {
  RegisterHandler("btnExportClick", [this](Control&) { ExportEntries(); });
  RegisterHandler("btnImportClick", [this](Control&) { ImportFile(); });
}

void TForm1::AddRegFileCommands() {
  keyCommands_.Add(FCONTROL | FSHIFT, 'S', [this] { ExportEntries(); });
  keyCommands_.Add(FCONTROL, 'O', [this] { ImportFile(); });
}

void TForm1::ExportEntries() {
  std::vector<std::string> captions;
  for (const ListRow* row : lv1().SelectedRows()) captions.push_back(row->caption);
  const bool selected = !captions.empty();
  SetStatusText(selected ? "Export of the " + EntriesText(captions.size()) + " selected" + InView(view_)
                         : "Export of every entry" + InView(view_));
  const std::string path = ChooseRegFile(RegFileDialog::Save);
  if (path.empty()) {
    SetStatusText("Nothing was exported");
    return;
  }
  const RegFileExport out = ExportAppPathEntries(registry_, view_, captions);
  if (out.outcome != ExportOutcome::Written) {
    MessageDlg("Nothing was exported: " + WhyNotExported(out), MessageDialogType::Error, kOk);
    SetStatusText("Nothing was exported");
    return;
  }
  if (const DWORD error = WriteWholeFile(path, out.bytes); error != 0) {
    MessageDlg("Could not write " + path + " (error " + std::to_string(error) + ")", MessageDialogType::Error, kOk);
    SetStatusText("Nothing was exported");
    return;
  }
  const std::string which = selected ? " selected" : " (every entry" + InView(view_) + ")";
  SetStatusText("Exported " + EntriesText(out.entries) + which + " to " + path);
}

}  // namespace vantrell
