#include "controls/win32/file_dialog.h"

#include <optional>

#include "controls/directory_rules.h"
#include "controls/win32/dialog_placement.h"
#include "ui/win32/application.h"
#include "ui/win32/form.h"
#include "ui/win32/window_disabler.h"

namespace vantrell {

namespace {

// The active window when it is one of the program's forms.
HWND ActiveFormWindow() {
  HWND active = GetActiveWindow();
  return dynamic_cast<Form*>(WinControl::FromHandle(active)) ? active : nullptr;
}

// One modal run: the active form and the focus are remembered, the program's windows
// disabled; at the end, also on an error, the windows are enabled again before the form
// is activated and the focus restored.
class ModalRun {
 public:
  ModalRun() : activeForm_(ActiveFormWindow()), focus_(GetFocus()) { disabled_.emplace(); }
  ~ModalRun() {
    disabled_.reset();
    if (activeForm_ && IsWindow(activeForm_)) SetActiveWindow(activeForm_);
    if (focus_ && IsWindow(focus_)) SetFocus(focus_);
  }
  ModalRun(const ModalRun&) = delete;
  ModalRun& operator=(const ModalRun&) = delete;

  HWND ActiveForm() const { return activeForm_; }

 private:
  HWND activeForm_;
  HWND focus_;
  std::optional<ThreadWindowsDisabler> disabled_;
};

}  // namespace

OpenFileNameRecord::OpenFileNameRecord(const FileDialogState& state, HWND owner, HINSTANCE instance,
                                       LPOFNHOOKPROC hook, LPARAM hookData)
    : filter_(DialogFilterList(state.filter)),
      file_(MakeFileNameBuffer(state.fileName, state.options.Contains(TOpenOption::ofAllowMultiSelect))),
      initialDir_(state.initialDir),
      defaultExt_(DialogDefaultExtension(state.defaultExt, state.fileName, state.options)) {
  // The full record of every Windows version we run on (88 bytes in 32-bit builds).
  record_.lStructSize = sizeof record_;
  record_.hwndOwner = owner;
  record_.hInstance = instance;
  record_.lpstrFilter = filter_.c_str();
  record_.nFilterIndex = static_cast<DWORD>(state.filterIndex);
  record_.lpstrFile = file_.bytes.data();
  record_.nMaxFile = file_.maxFile;
  record_.lpstrInitialDir = initialDir_.c_str();  // empty: the platform chooses
  record_.lpstrTitle = "";
  record_.Flags = OpenDialogFlags(state.options);
  record_.lpstrDefExt = defaultExt_.empty() ? nullptr : defaultExt_.c_str();
  record_.lCustData = hookData;
  record_.lpfnHook = hook;
}

std::string OpenFileNameRecord::FileName() const { return file_.bytes.data(); }

int TvOpenDialog::FilterIndex() const {
  return running_ ? static_cast<int>(running_->nFilterIndex) : state_.filterIndex;
}

bool TvOpenDialog::Execute() {
  state_.files.clear();
  Application& application = Application::Instance();
  OpenFileNameRecord record(state_, application.DialogOwner(), application.ModuleHandle(), &TvOpenDialog::Hook,
                            reinterpret_cast<LPARAM>(this));
  OPENFILENAMEA& parameters = record.Record();
  BOOL chosen = FALSE;
  {
    ModalRun modal;
    activeForm_ = modal.ActiveForm();
    running_ = &parameters;
    chosen = RunPlatformDialog(parameters);
    running_ = nullptr;
  }
  if (!chosen) return false;  // Cancel, the close box or a platform error
  state_.fileName = record.FileName();
  state_.files.push_back(state_.fileName);
  state_.options = OptionsAfterDialog(state_.options, parameters.Flags);
  state_.filterIndex = static_cast<int>(parameters.nFilterIndex);
  return true;
}

void TvOpenDialog::PlaceOnMonitor(HWND dialog) const {
  HWND reference = activeForm_ ? activeForm_ : MainFormWindow();
  PlaceDialogOnMonitor(dialog, reference, &PlaceFileDialogOnMonitor, SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT_PTR CALLBACK TvOpenDialog::Hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
  // The hook runs in the Explorer dialog's child; the dialog window is its parent.
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(child, DWLP_USER, reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
  } else if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == CDN_INITDONE) {
    if (auto* self = reinterpret_cast<TvOpenDialog*>(GetWindowLongPtrA(child, DWLP_USER))) {
      self->PlaceOnMonitor(GetParent(child));
    }
  }
  return 0;
}

std::unique_ptr<TvOpenDialog> MakeFileDialog(TFileDialogKind kind) {
  if (kind == TFileDialogKind::dkSave) return std::make_unique<TvSaveDialog>();
  return std::make_unique<TvOpenDialog>();
}

}  // namespace vantrell
