#include "app/win32/import_preview_dialog.h"

#include <utility>

#include "app/win32/system_message_font.h"
#include "ui/win32/application.h"
#include "ui/win32/bit_btn.h"

namespace vantrell {

TImportPreviewDialog::TImportPreviewDialog(std::string title, std::string entries, std::string note)
    : title_(std::move(title)), entries_(std::move(entries)), note_(std::move(note)) {
  BindControl("lblEntries", lblEntries_);
  BindControl("memEntries", memEntries_);
  BindControl("lblNote", lblNote_);
  // Like the message dialog, in the system's own font at the screen's scale.
  SetFont(SystemMessageFont());
}

void TImportPreviewDialog::Create() {
  CreateFromResource("IMPORTPREVIEW");
  SetCaption(title_);
  lblEntries_->SetFocusControl(memEntries_);
  memEntries_->SetText(entries_);
  lblNote_->SetCaption(note_);
}

void TImportPreviewDialog::FillCreateParams(CreateParams& params) {
  Form::FillCreateParams(params);
  // Owned by the window it was opened from, like every other dialog of the program.
  params.parent = Application::Instance().DialogOwner();
  params.exStyle &= ~static_cast<DWORD>(WS_EX_APPWINDOW);
}

void TImportPreviewDialog::DialogKey(WORD id) { PressDialogButton(*this, id); }

}  // namespace vantrell
