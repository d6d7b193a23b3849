// The browse fields edt2 and edt3 of the main window as the keyboard and the mouse reach
// them: the button strip, Alt+Down, refused typing, paste and cut, Enter, select on entry,
// the hint over text and button.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "win/support/pump_until.h"
#include "win/controls/field_fixture.h"
#include "win/support/clipboard.h"
#include "win/support/gui_test.h"
#include "win/support/modal_answerer.h"

namespace vantrell {
namespace {

class BrowseEditTest : public test::MainWindowFieldsTest {
 protected:
  TvCustomComboEdit& Field(const char* name) { return Form().Get<TvCustomComboEdit>(name); }

  // How many dialogs `action` opened (each one is cancelled).
  int DialogsOpenedBy(const std::function<void()>& action) {
    test::ModalAnswerer answerer([](HWND window) {
      if (test::ClassName(window) != "#32770") return false;
      test::CancelDialog(window);
      return true;
    });
    action();
    EXPECT_FALSE(answerer.WatchdogFired());
    return answerer.Answered();
  }

  static std::pair<DWORD, DWORD> Selection(WinControl& field) {
    DWORD start = 0, end = 0;
    SendMessageA(field.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

constexpr const char* kBrowseFields[] = {"edt2", "edt3"};

// The text of the tooltip that shows once the pointer rests on `point` of `window`'s client
// area; empty when none shows. The pointer first goes to `away`, where no hint shows.
std::string TooltipAt(HWND tooltip, HWND window, POINT point, POINT away) {
  SetCursorPos(away.x, away.y);
  EXPECT_TRUE(test::PumpUntil([&] { return !IsWindowVisible(tooltip); }, "the hint hidden"));
  ClientToScreen(window, &point);
  SetCursorPos(point.x, point.y);
  if (!test::PumpUntil([&] { return IsWindowVisible(tooltip) != FALSE; }, "the hint shown")) return "";
  char text[256] = {};
  TTTOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.lpszText = text;
  SendMessageA(tooltip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  return text;
}

TEST_F(BrowseEditTest, ButtonStandsInTheRightEdgeAndTheTextKeepsLeftOfIt) {
  for (const char* name : kBrowseFields) {
    SCOPED_TRACE(name);
    TvCustomComboEdit& field = Field(name);
    const LONG_PTR style = GetWindowLongPtrA(field.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    EXPECT_FALSE(style & ES_READONLY);  // DirectInput is on: paths may be typed
    RECT client, button, text;
    GetClientRect(field.Handle(), &client);
    GetWindowRect(field.Button().Handle(), &button);
    MapWindowPoints(nullptr, field.Handle(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_EQ(button.right, client.right);
    EXPECT_EQ(button.right - button.left, 22);
    EXPECT_EQ(button.bottom - button.top, client.bottom);
    SendMessageA(field.Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    EXPECT_LE(text.right, client.right - 22);
  }
}

TEST_F(BrowseEditTest, AltDownOpensTheDialogAndAltShiftDownDoesNot) {
  for (const char* name : kBrowseFields) {
    SCOPED_TRACE(name);
    TvCustomComboEdit& field = Field(name);
    FocusField(field);
    EXPECT_EQ(DialogsOpenedBy([] { test::PressKeys({VK_MENU, VK_SHIFT}, VK_DOWN); }), 0);
    EXPECT_EQ(DialogsOpenedBy([] { test::PressKeys({VK_MENU}, VK_DOWN); }), 1);
    EXPECT_EQ(DialogsOpenedBy([&] { test::ClickAt(field.Handle(), 5, 5); }), 0);
  }
}

TEST_F(BrowseEditTest, TheKeyDownEventSeesAltDownBeforeTheBrowseActionRuns) {
  for (const char* name : kBrowseFields) {
    SCOPED_TRACE(name);
    TvCustomComboEdit& field = Field(name);
    std::vector<std::string> seen;
    field.OnKeyDown = [&](Control&) {
      if (GetKeyState(VK_DOWN) < 0) seen.push_back("key-down of Down");
    };
    field.OnButtonClick = [&](Control&) { seen.push_back("browse action"); };
    FocusField(field);
    EXPECT_EQ(DialogsOpenedBy([] { test::PressKeys({VK_MENU}, VK_DOWN); }), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"key-down of Down", "browse action"}));
  }
}

TEST_F(BrowseEditTest, TheFieldsHintShowsOverItsTextAndOverItsButton) {
  HWND tooltip = Form().GetHints().Handle();
  TvEditLabel& caption = *Edt1().BoundLabel().CaptionLabel();  // has no hint
  POINT away{caption.Left() + 2, caption.Top() + 2};
  ClientToScreen(caption.Parent()->Handle(), &away);
  SetForegroundWindow(Form().Handle());
  for (const char* name : kBrowseFields) {
    SCOPED_TRACE(name);
    TvCustomComboEdit& field = Field(name);
    ASSERT_FALSE(field.Hint().empty());
    EXPECT_EQ(TooltipAt(tooltip, field.Handle(), {5, 5}, away), field.Hint());
    HWND button = field.Button().Handle();
    EXPECT_EQ(TooltipAt(tooltip, button, {11, 8}, away), field.Hint());
  }
}

TEST_F(BrowseEditTest, ReadOnlyOrDisabledFieldIgnoresItsButtonAndClickKey) {
  TvCustomComboEdit& field = Field("edt2");
  field.SetReadOnly(true);
  FocusField(field);
  EXPECT_EQ(DialogsOpenedBy([&] { ClickButton(field); }), 0);
  EXPECT_EQ(DialogsOpenedBy([] { test::PressKeys({VK_MENU}, VK_DOWN); }), 0);
  field.SetReadOnly(false);
  field.SetEnabled(false);
  EXPECT_EQ(DialogsOpenedBy([&] { ClickButton(field); }), 0);
  field.SetEnabled(true);
  EXPECT_EQ(DialogsOpenedBy([&] { ClickButton(field); }), 1);
}

TEST_F(BrowseEditTest, WithoutDirectInputTypingPastingAndCuttingChangeNothingButCopyWorks) {
  for (const char* name : kBrowseFields) {
    SCOPED_TRACE(name);
    TvCustomComboEdit& field = Field(name);
    field.SetDirectInput(false);
    field.SetText("C:\\Tools");
    FocusField(field);
    test::TypeText("xy");
    test::PutOnClipboard("pasted");
    test::PressKeys({VK_CONTROL}, 'V');
    SendMessageA(field.Handle(), WM_PASTE, 0, 0);
    field.SelectAll();
    SendMessageA(field.Handle(), WM_CUT, 0, 0);
    EXPECT_EQ(field.Text(), "C:\\Tools");
    EXPECT_EQ(test::ClipboardText(), "pasted");
    test::PressKeys({VK_CONTROL}, 'C');
    EXPECT_EQ(test::ClipboardText(), "C:\\Tools");
  }
}

TEST_F(BrowseEditTest, TheWindowsFieldsTakeTypedAndPastedPathsAndCutAndCopyThem) {
  for (const char* name : kBrowseFields) {
    SCOPED_TRACE(name);
    TvCustomComboEdit& field = Field(name);
    field.SetText("C:\\Old");
    FocusField(field);
    field.SelectAll();
    test::TypeText("C:\\A");
    test::PutOnClipboard("\\b");
    test::PressKeys({}, VK_END);
    test::PressKeys({VK_CONTROL}, 'V');
    EXPECT_EQ(field.Text(), "C:\\A\\b");
    field.SelectAll();
    test::PressKeys({VK_CONTROL}, 'C');
    EXPECT_EQ(test::ClipboardText(), "C:\\A\\b");
    test::PressKeys({VK_CONTROL}, 'X');
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(test::ClipboardText(), "C:\\A\\b");
  }
}

TEST_F(BrowseEditTest, EnterInsertsNothing) {
  TvCustomComboEdit& field = Field("edt2");
  field.SetDirectInput(true);  // a field that takes typing, so that a line break could land
  FocusField(field);
  test::TypeText("ab");
  test::PressKeys({}, VK_RETURN);
  SendMessageA(field.Handle(), WM_CHAR, '\r', 0);
  EXPECT_EQ(field.Text(), "ab");
  EXPECT_EQ(SendMessageA(field.Handle(), EM_GETLINECOUNT, 0, 0), 1);
}

TEST_F(BrowseEditTest, TabbingIntoANonEmptyFieldSelectsItsText) {
  Edt2().SetText("C:\\Tools\\tool.exe");
  FocusField(Edt1());
  test::PressKeys({}, VK_TAB);
  ASSERT_EQ(GetFocus(), Edt2().Handle());
  EXPECT_EQ(Selection(Edt2()), std::make_pair(DWORD{0}, DWORD{17}));
  test::PressKeys({}, VK_TAB);
  ASSERT_EQ(GetFocus(), Edt3().Handle());
  EXPECT_EQ(Selection(Edt3()), std::make_pair(DWORD{0}, DWORD{0}));
  // The field selects by itself, not only when the dialog manager moves the focus.
  SendMessageA(Edt2().Handle(), EM_SETSEL, 3, 3);
  Edt2().SetFocus();
  EXPECT_EQ(Selection(Edt2()), std::make_pair(DWORD{0}, DWORD{17}));
}

TEST_F(BrowseEditTest, HiddenButtonHasNoWidth) {
  TvCustomComboEdit& field = Field("edt3");
  field.SetShowButton(false);
  test::PumpMessages();
  EXPECT_FALSE(IsWindowVisible(field.Button().Handle()));
  EXPECT_EQ(field.Button().Width(), 0);
  field.SetShowButton(true);
  test::PumpMessages();
  EXPECT_TRUE(IsWindowVisible(field.Button().Handle()));
  EXPECT_EQ(field.Button().Width(), 22);
}

}  // namespace
}  // namespace vantrell
