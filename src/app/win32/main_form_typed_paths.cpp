// Paths typed or pasted into the fields: what Create refuses, what it asks before writing an
// executable that is not there, and what it must know of the texts the fields showed.
#include <string>

#include "app/win32/file_state_probe.h"
#include "app/win32/main_form.h"
#include "app/win32/message_dialog.h"
#include "store/typed_path.h"
#include "store/unexpanded_reference.h"

namespace vantrell {

namespace {

constexpr char kExecutableNotFull[] =
    "Executable Path must be a full path: a drive letter and folder (C:\\...), a network path "
    "(\\\\server\\share\\...) or a %NAME% reference at its start !";
constexpr char kFolderNotFull[] =
    "Path for Dependancy Files must hold full paths, each of the folders separated by ; : a drive letter and folder "
    "(C:\\...), a network path (\\\\server\\share\\...) or a %NAME% reference at its start !";
constexpr char kCreateAnyway[] = "\n\nCreate the Application Path all the same ?";

// Long enough for any disk or network that answers; a path on one that does not is not waited for.
constexpr DWORD kFileLookUpWaitMs = 2000;

}  // namespace

void TForm1::RememberShownEntry() { shownEntry_ = ShownEntry{edt1().Text(), edt2().Text(), edt3().Text()}; }

const TForm1::ShownEntry* TForm1::ShownForTypedName() {
  return shownEntry_ && shownEntry_->name == edt1().Text() ? &*shownEntry_ : nullptr;
}

bool TForm1::PathsAreFull() {
  // A text left as the entry holds it is not written, so it is not the user's to mend now.
  const ShownEntry* shown = ShownForTypedName();
  const std::string& executable = edt2().Text();
  if ((!shown || executable != shown->executable) && !IsFullPath(WithoutSurroundingQuotes(executable))) {
    MessageDlg(kExecutableNotFull, MessageDialogType::Information, {true, false});
    return false;
  }
  const std::string& folder = edt3().Text();
  if ((!shown || folder != shown->folder) && !EveryFolderIsFull(WithoutSurroundingQuotes(folder))) {
    MessageDlg(kFolderNotFull, MessageDialogType::Information, {true, false});
    return false;
  }
  return true;
}

CreateChecks TForm1::ChecksForCreate() {
  CreateChecks checks;
  if (const ShownEntry* shown = ShownForTypedName()) checks.shownFolder = shown->folder;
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
