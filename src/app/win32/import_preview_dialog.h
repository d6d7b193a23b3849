#pragma once
// TImportPreviewDialog: what importing a registry file would do, one line per entry, before
// anything is written. OK (Enter) closes it with mrOk for the caller to write the import;
// Cancel (Esc) closes it and nothing is written.
#include <string>

#include "ui/win32/form.h"
#include "ui/win32/label.h"
#include "ui/win32/memo.h"

namespace vantrell {

class TImportPreviewDialog : public Form {
 public:
  // `entries`: a line per entry; `note`: shown below them, empty for none.
  TImportPreviewDialog(std::string title, std::string entries, std::string note);

  // Builds the dialog from its definition resource and fills it.
  void Create();

 protected:
  void FillCreateParams(CreateParams& params) override;
  void DialogKey(WORD id) override;

 private:
  std::string title_;
  std::string entries_;
  std::string note_;
  Label* lblEntries_ = nullptr;
  Memo* memEntries_ = nullptr;
  Label* lblNote_ = nullptr;
};

}  // namespace vantrell
