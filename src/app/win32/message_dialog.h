#pragma once
// The message dialog through which the program tells and asks the user: built anew for each
// question from the system's message font, owned by the window that was active when it opened,
// centred on the screen and modal to the whole program.
#include <string>
#include <vector>

#include "app/message_dialog_content.h"
#include "app/message_dialog_layout.h"
#include "ui/win32/form.h"

namespace vantrell {

class MessageDialog : public Form {
 public:
  MessageDialog(const std::string& message, MessageDialogType type, MessageDialogButtons buttons);

  const std::string& Message() const { return message_; }
  const MessageDialogLayout& Layout() const { return layout_; }

  // Ctrl+C: beeps, then puts the dialog's content on the clipboard as plain text; raises
  // "Cannot open clipboard" when another window holds it.
  void CopyToClipboard();
  // Handles Ctrl+C (and no other modifier) wherever in the dialog it is pressed.
  bool HandleCopyKey(UINT message, WPARAM key);

 protected:
  void FillCreateParams(CreateParams& params) override;
  void PaintBackground(HDC dc, const RECT& client) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DialogKey(WORD id) override;
  void DpiChanged() override;

 private:
  // The font's measurements and the text's size at the dialog's scale give its layout and size.
  void Measure();
  void AddButtons(MessageDialogButtons buttons);

  std::string message_;
  int iconId_ = 0;
  HICON icon_ = nullptr;  // at the dialog's scale, kept for the run by the icon loader
  MessageDialogLayout layout_;
  std::vector<std::string> buttonCaptions_;
};

// Shows `message` modally with the caption and icon of `type` and the given buttons; returns
// the result of the button that closed it (OK 1, Cancel 2), 2 for the close box.
int MessageDlg(const std::string& message, MessageDialogType type, MessageDialogButtons buttons);

}  // namespace vantrell
