#pragma once
// TDetailsDialog: every value and subkey of one entry, and editors for the values the shell
// defines for it. OK writes what was changed, all or nothing, as one change for Ctrl+Z; a value
// the user got wrong is refused and the dialog stays open. For a user who may only read App
// Paths the editors are disabled and a note says why.
#include <optional>

#include "app/win32/owned_dialog.h"
#include "platform/registry_api.h"
#include "store/entry_change.h"
#include "store/entry_details.h"
#include "store/shell_values.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/check_box.h"
#include "ui/win32/edit.h"
#include "ui/win32/label.h"
#include "ui/win32/memo.h"

namespace vantrell {

class TDetailsDialog : public OwnedDialog {
 public:
  TDetailsDialog(RegistryApi& registry, EntryDetails details);

  // Builds the dialog from its definition resource and fills it from the entry.
  void Create();

  void btnOkClick(Control& sender);

  // How OK ended: Written with the change, or why nothing (or not all) was written; none when
  // the dialog was closed without OK.
  const std::optional<DetailsOutcome>& Outcome() const { return outcome_; }
  std::optional<EntryChange> TakeChange() { return std::move(change_); }

 private:
  ShellValues Edited();
  void Fill();

  RegistryApi& registry_;
  EntryDetails details_;
  ShellValues shown_;
  std::optional<DetailsOutcome> outcome_;
  std::optional<EntryChange> change_;
  Label* lblValues_ = nullptr;
  Memo* memValues_ = nullptr;
  CheckBox* chkUseUrl_ = nullptr;
  CheckBox* chkDontUseRouter_ = nullptr;
  Label* lblProtocols_ = nullptr;
  Edit* edtProtocols_ = nullptr;
  Label* lblDropTarget_ = nullptr;
  Edit* edtDropTarget_ = nullptr;
  Label* lblNote_ = nullptr;
};

}  // namespace vantrell
