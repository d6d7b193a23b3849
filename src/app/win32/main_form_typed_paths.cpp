// Paths typed or pasted into the fields: what Create asks before writing an executable that is
// not there, and what it must know of the folder the fields showed.
#include <string>

#include "app/win32/file_state_probe.h"
#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "store/unexpanded_reference.h"

namespace vantrell {

namespace {

constexpr char kCreateAnyway[] = "\n\nCreate the Application Path all the same ?";

}  // namespace

void TForm1::RememberShownEntry() { shownEntry_ = ShownEntry{edt1().Text(), edt3().Text()}; }

CreateChecks TForm1::ChecksForCreate() {
  CreateChecks checks;
  // Typed over with another name, the fields describe another entry.
  if (shownEntry_ && shownEntry_->name == edt1().Text()) checks.shownFolder = shownEntry_->folder;
  if (files_) {
    checks.confirmExecutable = [this](const std::string& executable) { return ConfirmExecutable(executable); };
  }
  return checks;
}

bool TForm1::ConfirmExecutable(const std::string& executable) {
  // Written with a reference, the text is what the shell expands: the file is looked for there.
  const ExecutableText written{executable, !FirstVariableReference(executable).empty()};
  const std::optional<std::string> path = PathToCheck(written, *files_);
  const FileState state = path ? ProbeFileState(*files_, *path, kFileLookUpWaitMs) : FileState::Unknown;
  if (state == FileState::Present) return true;
  const std::string question = state == FileState::Missing
                                   ? "There is no executable file " + *path + kCreateAnyway
                                   : "Could not check whether the executable file " + path.value_or(executable) +
                                         " exists." + kCreateAnyway;
  return MessageDlg(question, MessageDialogType::Confirmation, {true, true}) != mrCancel;
}

}  // namespace vantrell
