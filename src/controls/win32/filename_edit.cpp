#include "controls/win32/filename_edit.h"

#include "controls/win32/directory_exists.h"
#include "ui/property_table.h"
#include "ui/property_values.h"

namespace vantrell {

namespace {

TOpenOptions OpenOptionsValue(const DefProperty& property) {
  using enum TOpenOption;
  static const std::pair<std::string_view, TOpenOption> kNames[] = {
      {"ofReadOnly", ofReadOnly},
      {"ofOverwritePrompt", ofOverwritePrompt},
      {"ofHideReadOnly", ofHideReadOnly},
      {"ofNoChangeDir", ofNoChangeDir},
      {"ofShowHelp", ofShowHelp},
      {"ofNoValidate", ofNoValidate},
      {"ofAllowMultiSelect", ofAllowMultiSelect},
      {"ofExtensionDifferent", ofExtensionDifferent},
      {"ofPathMustExist", ofPathMustExist},
      {"ofFileMustExist", ofFileMustExist},
      {"ofCreatePrompt", ofCreatePrompt},
      {"ofShareAware", ofShareAware},
      {"ofNoReadOnlyReturn", ofNoReadOnlyReturn},
      {"ofNoTestFileCreate", ofNoTestFileCreate},
      {"ofNoNetworkButton", ofNoNetworkButton},
      {"ofNoLongNames", ofNoLongNames},
      {"ofOldStyleDialog", ofOldStyleDialog},
      {"ofNoDereferenceLinks", ofNoDereferenceLinks},
      {"ofEnableIncludeNotify", ofEnableIncludeNotify},
      {"ofEnableSizing", ofEnableSizing},
      {"ofDontAddToRecent", ofDontAddToRecent},
      {"ofForceShowHidden", ofForceShowHidden},
  };
  TOpenOptions options;
  for (const TOpenOption option : EnumSetValue(property, kNames)) options.Include(option);
  return options;
}

}  // namespace

TvFilenameEdit::TvFilenameEdit(Component* owner)
    : TvFileDirEdit(owner), dialog_(MakeFileDialog(TFileDialogKind::dkOpen)) {
  SetGlyphName("BTN_OPENFILE");
}

void TvFilenameEdit::SetDialogKind(TFileDialogKind kind) {
  if (kind == dialogKind_) return;
  dialogKind_ = kind;
  std::unique_ptr<TvOpenDialog> replacement = MakeFileDialog(kind);
  replacement->State() = dialog_->State();
  dialog_ = std::move(replacement);
}

void TvFilenameEdit::SetInitialDir(const std::string& directory) {
  dialog_->State().initialDir = NormaliseInitialDir(directory);
}

void TvFilenameEdit::SetDialogOptions(const TOpenOptions& options) {
  FileDialogState& state = dialog_->State();
  if (options == state.options) return;
  state.options = options;
  if (!options.Contains(TOpenOption::ofAllowMultiSelect)) state.files.clear();
}

void TvFilenameEdit::SetFileName(const std::string& name) {
  RequireAssignableFileName(name);
  SetText(name);
  dialog_->State().files.clear();
}

void TvFilenameEdit::ButtonAction() {
  TvFileDirEdit::ButtonAction();
  std::string chosen = Text();
  FileDialogState& state = dialog_->State();
  // A text that is no valid file name leaves the dialog where the last opening left it.
  const FileDialogStart start = FileDialogStartFor(chosen, &DirectoryExistsOnDisk);
  if (start.initialDir) SetInitialDir(*start.initialDir);
  if (start.fileName) state.fileName = *start.fileName;

  const bool ok = dialog_->Execute();
  if (ok) chosen = state.fileName;
  FocusIfPossible();
  if (!ok) return;
  SetText(chosen);
  SetInitialDir(FolderPart(state.fileName));
}

bool TvFilenameEdit::SetProperty(const DefProperty& property) {
  static const std::pair<std::string_view, TFileDialogKind> kKinds[] = {{"dkOpen", TFileDialogKind::dkOpen},
                                                                       {"dkSave", TFileDialogKind::dkSave}};
  static const PropertyTable<FileDialogState> kDialogState{
      {"DefaultExt", Stores(&FileDialogState::defaultExt, StringValue)},
      {"Filter", Stores(&FileDialogState::filter, StringValue)},
      {"FilterIndex", Stores(&FileDialogState::filterIndex, IntegerValue)},
  };
  static const PropertyTable<TvFilenameEdit> kProperties{
      {"InitialDir", Calls(&TvFilenameEdit::SetInitialDir, StringValue)},
      {"DialogKind", Calls(&TvFilenameEdit::SetDialogKind, Enum(kKinds))},
      {"DialogOptions", Calls(&TvFilenameEdit::SetDialogOptions, OpenOptionsValue)},
  };
  return kDialogState.Set(dialog_->State(), property) || kProperties.Set(*this, property) ||
         TvFileDirEdit::SetProperty(property);
}

}  // namespace vantrell
