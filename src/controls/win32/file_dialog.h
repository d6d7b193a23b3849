#pragma once
// The file dialog object of the file-name field: its state, which lives from one opening to
// the next, and one run of the platform's Explorer-style open (or save) dialog over it.
#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/file_name_rules.h"
#include "platform/win32/common_dialog_functions.h"

namespace vantrell {

enum class TFileDialogKind { dkOpen, dkSave };

inline constexpr char kDefaultFileFilter[] = "All files (*.*)|*.*";

struct FileDialogState {
  std::string defaultExt;
  std::string fileName;            // on entry the name box; after OK the chosen file
  std::vector<std::string> files;  // after OK every chosen file
  std::string filter = kDefaultFileFilter;
  int filterIndex = 1;
  std::string initialDir;
  TOpenOptions options = DefaultOpenOptions();
  std::vector<std::string> historyList;
};

// The OPENFILENAMEA record of one run, with the buffers it points into.
class OpenFileNameRecord {
 public:
  OpenFileNameRecord(const FileDialogState& state, HWND owner, HINSTANCE instance, LPOFNHOOKPROC hook,
                     LPARAM hookData);
  OpenFileNameRecord(const OpenFileNameRecord&) = delete;
  OpenFileNameRecord& operator=(const OpenFileNameRecord&) = delete;

  OPENFILENAMEA& Record() { return record_; }
  // What the dialog wrote into the file buffer, up to its first NUL.
  std::string FileName() const;

 private:
  std::string filter_;
  FileNameBuffer file_;
  std::string initialDir_;
  std::string defaultExt_;
  OPENFILENAMEA record_{};
};

class TvOpenDialog {
 public:
  TvOpenDialog() = default;
  virtual ~TvOpenDialog() = default;
  TvOpenDialog(const TvOpenDialog&) = delete;
  TvOpenDialog& operator=(const TvOpenDialog&) = delete;

  FileDialogState& State() { return state_; }
  const FileDialogState& State() const { return state_; }
  // The filter chosen now: while the dialog is open, the one selected in it.
  int FilterIndex() const;

  // Shows the dialog modally to the whole program. True when the user chose a file: the
  // state then holds it, the filter left selected and the read-only and extension flags.
  bool Execute();

 protected:
  virtual BOOL RunPlatformDialog(OPENFILENAMEA& record) { return comdlg32::GetOpenFileNameA(&record); }

 private:
  static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void PlaceOnMonitor(HWND dialog) const;

  FileDialogState state_;
  const OPENFILENAMEA* running_ = nullptr;
  HWND activeForm_ = nullptr;
};

class TvSaveDialog : public TvOpenDialog {
 protected:
  BOOL RunPlatformDialog(OPENFILENAMEA& record) override { return comdlg32::GetSaveFileNameA(&record); }
};

// A new dialog object of `kind`.
std::unique_ptr<TvOpenDialog> MakeFileDialog(TFileDialogKind kind);

}  // namespace vantrell
