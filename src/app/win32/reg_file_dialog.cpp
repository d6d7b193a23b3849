#include "app/win32/reg_file_dialog.h"

#include <memory>

#include "controls/win32/file_dialog.h"

namespace vantrell {

std::string ChooseRegFile(RegFileDialog kind) {
  const bool save = kind == RegFileDialog::Save;
  std::unique_ptr<TvOpenDialog> dialog = MakeFileDialog(save ? TFileDialogKind::dkSave : TFileDialogKind::dkOpen);
  FileDialogState& state = dialog->State();
  state.filter = "Registry files (*.reg)|*.reg|All files (*.*)|*.*";
  state.defaultExt = "reg";
  state.options = {save ? TOpenOption::ofOverwritePrompt : TOpenOption::ofFileMustExist, TOpenOption::ofPathMustExist,
                   TOpenOption::ofNoChangeDir, TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
  return dialog->Execute() ? state.fileName : "";
}

}  // namespace vantrell
