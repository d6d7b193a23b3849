#pragma once
// TvFilenameEdit: a browse field whose button opens the platform's file-open dialog and
// writes the full path of the chosen file into the field. The field keeps one dialog object
// for its life, so the dialog reopens where the last choice was made.
#include <memory>
#include <string>

#include "controls/win32/combo_edit.h"
#include "controls/win32/file_dialog.h"

namespace vantrell {

class TvFilenameEdit : public TvFileDirEdit {
 public:
  explicit TvFilenameEdit(Component* owner);

  // The dialog object; DefaultExt, Filter, FilterIndex and HistoryList live in its state.
  TvOpenDialog& Dialog() const { return *dialog_; }

  TFileDialogKind DialogKind() const { return dialogKind_; }
  // A different kind replaces the dialog object, keeping its state.
  void SetDialogKind(TFileDialogKind kind);
  const std::string& InitialDir() const { return dialog_->State().initialDir; }
  // Stored without one trailing separator (except the one of a drive root, C:\).
  void SetInitialDir(const std::string& directory);
  const TOpenOptions& DialogOptions() const { return dialog_->State().options; }
  void SetDialogOptions(const TOpenOptions& options);
  std::string FileName() { return Text(); }
  // Empty or a valid file name becomes the text; anything else throws "Invalid file name".
  void SetFileName(const std::string& name);

  bool SetProperty(const DefProperty& property) override;

 protected:
  void ButtonAction() override;

 private:
  std::unique_ptr<TvOpenDialog> dialog_;
  TFileDialogKind dialogKind_ = TFileDialogKind::dkOpen;
};

}  // namespace vantrell
