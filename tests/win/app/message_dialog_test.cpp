// The message dialog and the error box as the user meets them: read back from the real
// windows while they are open.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include "app/win32/error_box.h"
#include "app/win32/message_dialog.h"
#include "ui/win32/application.h"
#include "win/support/clipboard.h"
#include "win/support/deadline.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::AskAndInspect;
using test::ClipboardText;
using test::PutOnClipboard;
using test::Reply;

using test::kOk;
using test::kOkCancel;

using MessageDialogTest = test::WindowFixture;

TEST_F(MessageDialogTest, IsModalToTheOtherWindowsOfTheProgram) {
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  test::PumpMessages();
  bool disabledWhileOpen = false;
  AskAndInspect("x", MessageDialogType::Information, kOk, Reply::Enter,
                [&](HWND) { disabledWhileOpen = !IsWindowEnabled(other); });
  EXPECT_TRUE(disabledWhileOpen);
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(other);
}

struct AnswerCase {
  const char* name;
  MessageDialogButtons buttons;
  Reply reply;
  int result;
};

TEST_F(MessageDialogTest, EachAnswerGivesItsResult) {
  const AnswerCase cases[] = {
      {"OK alone, Enter", kOk, Reply::Enter, 1},
      {"OK alone, Esc is OK", kOk, Reply::Escape, 1},
      {"OK alone, close box", kOk, Reply::CloseBox, 2},
      {"OK alone, clicked", kOk, Reply::ClickOk, 1},
      {"OK and Cancel, Enter is OK", kOkCancel, Reply::Enter, 1},
      {"OK and Cancel, Esc is Cancel", kOkCancel, Reply::Escape, 2},
      {"OK and Cancel, close box", kOkCancel, Reply::CloseBox, 2},
      {"OK and Cancel, OK clicked", kOkCancel, Reply::ClickOk, 1},
      {"OK and Cancel, Cancel clicked", kOkCancel, Reply::ClickCancel, 2},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::DialogReplies replies(c.reply);
    EXPECT_EQ(MessageDlg("question", MessageDialogType::Confirmation, c.buttons), c.result);
    EXPECT_EQ(replies.Shown().size(), 1u);
  }
  // Each question has a dialog of its own, destroyed once it is answered.
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    EXPECT_EQ(test::FindMessageDialog(window), nullptr);
  }
}

// Presses C with the given modifiers held, as the focused button receives it.
void PressC(HWND dialog, std::initializer_list<BYTE> modifiers) {
  BYTE saved[256];
  GetKeyboardState(saved);
  BYTE held[256];
  memcpy(held, saved, sizeof held);
  for (BYTE key : modifiers) held[key] = 0x80;
  SetKeyboardState(held);
  HWND focus = GetFocus();
  SendMessageA(focus && IsChild(dialog, focus) ? focus : dialog, WM_KEYDOWN, 'C', 1);
  SetKeyboardState(saved);
}

TEST_F(MessageDialogTest, CtrlCCopiesTheDialogAsPlainText) {
  PutOnClipboard("before");
  std::optional<std::string> afterOtherModifiers;
  AskAndInspect("Delete Application Path notepad.exe ?", MessageDialogType::Confirmation, kOkCancel, Reply::Escape,
                [&](HWND window) {
                  PressC(window, {VK_CONTROL, VK_SHIFT});
                  PressC(window, {VK_CONTROL, VK_MENU});
                  PressC(window, {});
                  afterOtherModifiers = ClipboardText();
                  PressC(window, {VK_CONTROL});
                });
  EXPECT_EQ(afterOtherModifiers, "before");
  EXPECT_EQ(ClipboardText(),
            "---------------------------\r\n"
            "Confirm\r\n"
            "---------------------------\r\n"
            "Delete Application Path notepad.exe ?\r\n"
            "---------------------------\r\n"
            "OK   Cancel   \r\n"
            "---------------------------\r\n");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(MessageDialogTest, CtrlCWhileAnotherWindowHoldsTheClipboardGoesToTheErrorBox) {
  PutOnClipboard("kept");
  HANDLE held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    OpenClipboard(nullptr);
    SetEvent(held);
    WaitForSingleObject(release, test::ScaledMs(test::kStepDeadlineMs));
    CloseClipboard();
  });
  EXPECT_EQ(WaitForSingleObject(held, test::ScaledMs(test::kStepDeadlineMs)), WAIT_OBJECT_0)
      << "the other thread did not open the clipboard";
  bool stillOpen = false;
  int result = AskAndInspect("x", MessageDialogType::Information, kOk, Reply::Enter, [&](HWND window) {
    PressC(window, {VK_CONTROL});
    stillOpen = IsWindowVisible(window);
  });
  SetEvent(release);
  holder.join();
  CloseHandle(held);
  CloseHandle(release);
  EXPECT_EQ(test::TakeErrorBoxMessages(), (std::vector<std::string>{"Cannot open clipboard"}));
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ClipboardText(), "kept");
}

struct ErrorBoxSeen {
  std::string className;
  std::string caption;
  std::string text;
  bool stopIcon = false;
  std::vector<std::string> buttons;
};

ErrorBoxSeen ShowErrorBoxAndRead(const std::string& message) {
  ErrorBoxSeen seen;
  test::ModalAnswerer answerer([&](HWND window) {
    seen.className = test::ClassName(window);
    seen.caption = test::WindowText(window);
    seen.text = test::MessageBoxText(window);
    HICON stop = LoadIconA(nullptr, IDI_HAND);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (test::ClassName(child) == "Button") seen.buttons.push_back(test::WindowText(child));
      if (test::ClassName(child) == "Static" && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        seen.stopIcon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) == stop;
      }
    }
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return true;
  });
  ShowErrorBox(test::EnsureGuiApplication(), message);
  EXPECT_FALSE(answerer.WatchdogFired());
  return seen;
}

TEST_F(MessageDialogTest, TheErrorBoxIsASystemMessageBoxWithTheFullStopRule) {
  const std::pair<std::string, std::string> cases[] = {
      {"Failed to create key tool.exe", "Failed to create key tool.exe."},
      {"Invalid data type for 'Path'", "Invalid data type for 'Path'"},
      {"Cannot open clipboard", "Cannot open clipboard."},
  };
  for (const auto& [message, shown] : cases) {
    SCOPED_TRACE(message);
    ErrorBoxSeen seen = ShowErrorBoxAndRead(message);
    EXPECT_EQ(seen.className, "#32770");
    EXPECT_EQ(seen.caption, "Vantrell");
    EXPECT_EQ(seen.text, shown);
    EXPECT_TRUE(seen.stopIcon);
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK"}));
  }
}

}  // namespace
}  // namespace vantrell
