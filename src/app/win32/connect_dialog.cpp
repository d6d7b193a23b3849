#include "app/win32/connect_dialog.h"

#include <utility>

#include "app/error_text.h"
#include "app/win32/message_dialog.h"
#include "app/win32/system_message_font.h"
#include "platform/computer_name.h"

namespace vantrell {

namespace {

constexpr MessageDialogButtons kOk{true, false};

std::string WithoutSurroundingSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

TConnectDialog::TConnectDialog(std::string connected) : connected_(std::move(connected)) {
  BindControl("lblShown", lblShown_);
  BindControl("lblName", lblName_);
  BindControl("edtName", edtName_);
  BindControl("btnThisComputer", btnThisComputer_);
  RegisterHandler("btnOkClick", [this](Control& sender) { btnOkClick(sender); });
  RegisterHandler("btnThisComputerClick", [this](Control& sender) { btnThisComputerClick(sender); });
  // Like the message dialog, in the system's own font at the screen's scale.
  SetFont(SystemMessageFont());
}

void TConnectDialog::Create() {
  CreateFromResource("CONNECT");
  lblName_->SetFocusControl(edtName_);
  lblShown_->SetCaption("Shown now: " + (connected_.empty() ? std::string("This computer") : connected_));
  // Nothing to come back from on this computer.
  btnThisComputer_->SetEnabled(!connected_.empty());
  edtName_->SetText(connected_);
  edtName_->SelectAll();
}

void TConnectDialog::btnOkClick(Control&) {
  const std::string name = WithoutSurroundingSpaces(edtName_->Text());
  if (const std::string problem = ComputerNameProblem(name); !problem.empty()) {
    MessageDlg(ErrorBoxText(problem), MessageDialogType::Error, kOk);
    edtName_->SetFocus();
    return;
  }
  name_ = name;
  chosen_ = Choice::Computer;
  SetModalResult(mrOk);
}

void TConnectDialog::btnThisComputerClick(Control&) {
  chosen_ = Choice::ThisComputer;
  SetModalResult(mrOk);
}

}  // namespace vantrell
