#pragma once
// TvDirectoryEdit: a browse field whose button opens the folder picker and writes the chosen
// folder into the field. Before the picker opens, the folder the field names becomes the
// process's working directory; the last folder chosen is where the next empty browse starts.
#include <cstdint>
#include <string>

#include "controls/win32/combo_edit.h"
#include "platform/exception.h"

namespace vantrell {

// Changing the working directory failed; `code` is the system's error code.
class EInOutError : public Exception {
 public:
  EInOutError(const std::string& path, unsigned long code);
  unsigned long ErrorCode() const { return code_; }

 private:
  unsigned long code_;
};

// Options of the kit's own folder dialog, which only a skin manager would open.
enum TSelectDirOpt : std::uint8_t { sdAllowCreate = 1, sdPerformCreate = 2, sdPrompt = 4 };
using TSelectDirOpts = std::uint8_t;

class TvDirectoryEdit : public TvFileDirEdit {
 public:
  explicit TvDirectoryEdit(Component* owner);

  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& directory) { initialDir_ = directory; }
  // On: a confirmed folder is added to a non-empty text after ";".
  bool MultipleDirs() const { return multipleDirs_; }
  void SetMultipleDirs(bool multiple) { multipleDirs_ = multiple; }
  // On: browsing leaves the working directory alone.
  bool NoChangeDir() const { return noChangeDir_; }
  void SetNoChangeDir(bool noChange) { noChangeDir_ = noChange; }
  const std::string& Root() const { return root_; }
  void SetRoot(const std::string& root) { root_ = root; }
  TSelectDirOpts DialogOptions() const { return dialogOptions_; }

  bool SetProperty(const DefProperty& property) override;

 protected:
  void ButtonAction() override;

 private:
  std::string initialDir_;
  TSelectDirOpts dialogOptions_ = sdAllowCreate | sdPerformCreate | sdPrompt;
  bool multipleDirs_ = false;
  bool noChangeDir_ = false;
  std::string root_ = "rfDesktop";
};

}  // namespace vantrell
