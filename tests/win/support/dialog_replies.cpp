#include "win/support/dialog_replies.h"

#include <gtest/gtest.h>

namespace vantrell::test {

MessageDialog* FindMessageDialog(HWND window) { return dynamic_cast<MessageDialog*>(WinControl::FromHandle(window)); }

HWND FindButton(HWND dialog, const std::string& caption) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassName(child) == "Button" && WindowText(child) == caption) return child;
  }
  return nullptr;
}

void SendReply(HWND dialog, Reply reply) {
  HWND focus = GetFocus();
  HWND target = focus && IsChild(dialog, focus) ? focus : dialog;
  switch (reply) {
    case Reply::Enter:
      PostMessageA(target, WM_KEYDOWN, VK_RETURN, 1);
      break;
    case Reply::Escape:
      PostMessageA(target, WM_KEYDOWN, VK_ESCAPE, 1);
      break;
    case Reply::CloseBox:
      PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case Reply::ClickOk:
      PostMessageA(FindButton(dialog, "OK"), BM_CLICK, 0, 0);
      break;
    case Reply::ClickCancel:
      PostMessageA(FindButton(dialog, "Cancel"), BM_CLICK, 0, 0);
      break;
  }
}

int AskAndInspect(const std::string& message, MessageDialogType type, MessageDialogButtons buttons, Reply reply,
                  const std::function<void(HWND)>& inspect) {
  ModalAnswerer answerer([&](HWND window) {
    if (!FindMessageDialog(window)) return false;
    inspect(window);
    SendReply(window, reply);
    return true;
  });
  const int result = MessageDlg(message, type, buttons);
  EXPECT_FALSE(answerer.WatchdogFired());
  return result;
}

DialogReplies::DialogReplies(Reply reply)
    : answerer_([this, reply](HWND window) {
        MessageDialog* dialog = FindMessageDialog(window);
        if (!dialog) return false;
        shown_.push_back({WindowText(window), dialog->Message()});
        SendReply(window, reply);
        return true;
      }) {}

}  // namespace vantrell::test
