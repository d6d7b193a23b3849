#pragma once
// Answering the program's message dialogs from inside their modal loop, recording what each
// one showed.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/win32/message_dialog.h"
#include "win/support/modal_answerer.h"

namespace vantrell::test {

// The two sets of buttons the program asks with.
inline constexpr MessageDialogButtons kOk{true, false};
inline constexpr MessageDialogButtons kOkCancel{true, true};

// The message dialog behind a top-level window, or null for any other window.
MessageDialog* FindMessageDialog(HWND window);

struct ShownDialog {
  std::string caption;
  std::string message;
  bool operator==(const ShownDialog&) const = default;
};

enum class Reply { Enter, Escape, CloseBox, ClickOk, ClickCancel };
// Sends the reply the way a user gives it: keys through the dialog's message loop, the close
// box as its system command, a click on the button of that caption.
void SendReply(HWND dialog, Reply reply);
// The push button of that caption in `dialog`, or null.
HWND FindButton(HWND dialog, const std::string& caption);

// Asks with MessageDlg, runs `inspect` on the dialog once it is open, then answers it with
// `reply`; returns the dialog's result.
int AskAndInspect(const std::string& message, MessageDialogType type, MessageDialogButtons buttons, Reply reply,
                  const std::function<void(HWND)>& inspect);

// Answers every message dialog that appears while it lives with `reply`.
class DialogReplies {
 public:
  explicit DialogReplies(Reply reply);
  const std::vector<ShownDialog>& Shown() const { return shown_; }
  bool WatchdogFired() const { return answerer_.WatchdogFired(); }

 private:
  std::vector<ShownDialog> shown_;
  ModalAnswerer answerer_;
};

}  // namespace vantrell::test
