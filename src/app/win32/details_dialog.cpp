#include "app/win32/details_dialog.h"

#include <initializer_list>
#include <utility>

#include "app/win32/message_dialog.h"
#include "app/win32/system_message_font.h"
#include "platform/utf16_text.h"
#include "store/entry_details_text.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};

constexpr char kReadOnlyNote[] = "Read-only for this user: run Vantrell as administrator to change these values.";
constexpr char kNotAClsid[] =
    "The Drop Target must be a class identifier in braces, such as {00000000-0000-0000-0000-000000000000}, or "
    "empty !";
constexpr char kProtocolsTooLong[] = "The Supported Protocols are too long: at most 1024 characters !";

}  // namespace

TDetailsDialog::TDetailsDialog(RegistryApi& registry, EntryDetails details)
    : registry_(registry), details_(std::move(details)), shown_(ShellValuesOf(details_.entry)) {
  BindControl("lblValues", lblValues_);
  BindControl("memValues", memValues_);
  BindControl("chkUseUrl", chkUseUrl_);
  BindControl("chkDontUseRouter", chkDontUseRouter_);
  BindControl("lblProtocols", lblProtocols_);
  BindControl("edtProtocols", edtProtocols_);
  BindControl("lblDropTarget", lblDropTarget_);
  BindControl("edtDropTarget", edtDropTarget_);
  BindControl("lblNote", lblNote_);
  RegisterHandler("btnOkClick", [this](Control& sender) { btnOkClick(sender); });
  // Like the message dialog, in the system's own font at the screen's scale.
  SetFont(SystemMessageFont());
}

void TDetailsDialog::Create() {
  CreateFromResource("DETAILS");
  SetCaption("Details of " + Utf8FromUtf16(details_.entry.name));
  lblValues_->SetFocusControl(memValues_);
  lblProtocols_->SetFocusControl(edtProtocols_);
  lblDropTarget_->SetFocusControl(edtDropTarget_);
  Fill();
}

void TDetailsDialog::Fill() {
  memValues_->SetText(EntryDetailsText(details_.entry));
  chkUseUrl_->SetChecked(shown_.useUrl);
  chkDontUseRouter_->SetChecked(shown_.dontUseDesktopChangeRouter);
  edtProtocols_->SetText(shown_.supportedProtocols);
  edtDropTarget_->SetText(shown_.dropTarget);
  if (!details_.readOnly) return;
  for (Control* editor : std::initializer_list<Control*>{chkUseUrl_, chkDontUseRouter_, edtProtocols_, edtDropTarget_}) {
    editor->SetEnabled(false);
  }
  lblNote_->SetCaption(kReadOnlyNote);
}

ShellValues TDetailsDialog::Edited() {
  return {chkUseUrl_->Checked(), chkDontUseRouter_->Checked(), edtProtocols_->Text(), edtDropTarget_->Text()};
}

void TDetailsDialog::btnOkClick(Control&) {
  if (details_.readOnly) {
    SetModalResult(mrCancel);
    return;
  }
  DetailsWrite written = WriteEntryDetails(registry_, details_, shown_, Edited());
  if (written.outcome == DetailsOutcome::Invalid) {
    // The dialog stays open with what was typed, at the field to correct.
    const bool dropTarget = written.check == ShellValuesCheck::DropTargetNotAClsid;
    MessageDlg(dropTarget ? kNotAClsid : kProtocolsTooLong, MessageDialogType::Error, kOk);
    (dropTarget ? edtDropTarget_ : edtProtocols_)->SetFocus();
    return;
  }
  outcome_ = written.outcome;
  change_ = std::move(written.change);
  SetModalResult(mrOk);
}

}  // namespace vantrell
