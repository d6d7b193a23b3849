// Keys as a person presses them in a dialog with push buttons: Tab moves the focus and the
// default with it, Enter presses the default, Space the focused button, Esc the Cancel button
// (OK when there is none), the close box cancels. Each key goes to the control that has the
// focus by then, through the dialog's own message loop; the default ring is read from the pixels.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/message_dialog.h"
#include "graphics/win32/gdi.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/edit.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::kOk;
using test::kOkCancel;

// What a person does in the dialog: keys, the close box, a click on its edit field.
enum class Input { Tab, Enter, Space, Escape, CloseBox, ClickField };

// A key goes down and up at the focused control; the close box is the window's system command.
void Give(HWND dialog, Input input) {
  if (input == Input::CloseBox) {
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  if (input == Input::ClickField) {
    HWND field = FindWindowExA(dialog, nullptr, "Edit", nullptr);
    PostMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(field, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    return;
  }
  const WPARAM code = input == Input::Tab     ? VK_TAB
                      : input == Input::Enter ? VK_RETURN
                      : input == Input::Space ? VK_SPACE
                                              : VK_ESCAPE;
  HWND focus = GetFocus();
  HWND target = focus && IsChild(dialog, focus) ? focus : dialog;
  PostMessageA(target, WM_KEYDOWN, code, 1);
  PostMessageA(target, WM_KEYUP, code, static_cast<LPARAM>(0xC0000001u));
}

// Runs `show`, which opens a modal dialog, and gives it `inputs` one per timer tick; `look` sees
// the dialog before each input, with the number given so far. Returns the dialog's result.
int Play(const std::function<int()>& show, const std::vector<Input>& inputs,
         const std::function<void(HWND, std::size_t)>& look = {}) {
  std::size_t given = 0;
  test::ModalAnswerer answerer([&](HWND window) {
    if (look) look(window, given);
    Give(window, inputs[given]);
    return ++given == inputs.size();
  });
  const int result = show();
  EXPECT_FALSE(answerer.WatchdogFired());
  EXPECT_EQ(given, inputs.size());
  return result;
}

// Whether the dialog manager takes the button for the default push button, as Enter does.
bool AnswersAsDefault(HWND button) { return SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON; }

// Whether the button wears the default ring: its outer edge in the window-frame colour (a plain
// push button's top edge is light). Only what is waiting to be painted is painted first, so a
// button left unrepainted shows.
bool WearsDefaultRing(HWND button) {
  UpdateWindow(button);
  RECT client;
  GetClientRect(button, &client);
  const WindowDc dc(button);
  return GetPixel(dc.Get(), client.right / 2, 0) == GetSysColor(COLOR_WINDOWFRAME);
}

// Checks that of the named buttons exactly `expected` answers as the default and wears the ring,
// and that it has the focus, unless the focus is on another control (`focusElsewhere`).
void ExpectDefault(HWND dialog, const std::vector<std::string>& captions, const std::string& expected,
                   bool focusElsewhere = false) {
  for (const std::string& caption : captions) {
    SCOPED_TRACE(caption);
    HWND button = test::FindButton(dialog, caption);
    ASSERT_NE(button, nullptr);
    const bool isDefault = caption == expected;
    EXPECT_EQ(GetFocus() == button, isDefault && !focusElsewhere);
    EXPECT_EQ(AnswersAsDefault(button), isDefault);
    EXPECT_EQ(WearsDefaultRing(button), isDefault);
  }
}

using DialogKeysTest = test::WindowFixture;

struct KeysCase {
  const char* name;
  MessageDialogButtons buttons;
  std::vector<Input> inputs;
  int result;
};

TEST_F(DialogKeysTest, EachSequenceOfKeysAnswersTheMessageDialog) {
  using enum Input;
  const KeysCase cases[] = {
      {"OK alone: Enter", kOk, {Enter}, 1},
      {"OK alone: Space", kOk, {Space}, 1},
      {"OK alone: Tab keeps OK, Enter", kOk, {Tab, Enter}, 1},
      {"OK alone: Esc is OK", kOk, {Escape}, 1},
      {"OK alone: Tab, close box", kOk, {Tab, CloseBox}, 2},
      {"OK and Cancel: Enter is OK", kOkCancel, {Enter}, 1},
      {"OK and Cancel: Space on OK", kOkCancel, {Space}, 1},
      {"OK and Cancel: Tab to Cancel, Enter", kOkCancel, {Tab, Enter}, 2},
      {"OK and Cancel: Tab to Cancel, Space", kOkCancel, {Tab, Space}, 2},
      {"OK and Cancel: Tab twice is OK again, Enter", kOkCancel, {Tab, Tab, Enter}, 1},
      {"OK and Cancel: Tab twice, Space", kOkCancel, {Tab, Tab, Space}, 1},
      {"OK and Cancel: Esc", kOkCancel, {Escape}, 2},
      {"OK and Cancel: Tab to Cancel, Esc", kOkCancel, {Tab, Escape}, 2},
      {"OK and Cancel: close box", kOkCancel, {CloseBox}, 2},
  };
  for (const KeysCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int result = Play(
        [&] { return MessageDlg("Delete Application Path notepad.exe ?", MessageDialogType::Confirmation, c.buttons); },
        c.inputs);
    EXPECT_EQ(result, c.result);
  }
}

TEST_F(DialogKeysTest, TheDefaultAndItsRingFollowTheFocusAcrossTheButtons) {
  const std::vector<std::string> captions = {"OK", "Cancel"};
  const std::string defaultAfter[] = {"OK", "Cancel", "OK"};
  using enum Input;
  const int result = Play(
      [] { return MessageDlg("Delete Application Path notepad.exe ?", MessageDialogType::Confirmation, kOkCancel); },
      {Tab, Tab, Escape}, [&](HWND dialog, std::size_t pressed) {
        SCOPED_TRACE(pressed);
        ExpectDefault(dialog, captions, defaultAfter[pressed]);
      });
  EXPECT_EQ(result, 2);
}

// Push buttons and an edit field, as the program's own dialogs answer Enter and Esc.
class FormWithField : public Form {
 public:
  FormWithField() {
    SetCaption("Buttons and a field");
    SetBorderStyle(BorderStyle::Dialog);
    SetPosition(FormPosition::ScreenCenter);
    SetClientSize(260, 80);
    AddButton("OK", mrOk, 10).SetDefault(true);
    AddButton("Cancel", mrCancel, 95).SetCancel(true);
    auto* field = new Edit(this);  // owned by the form
    field->SetParent(this);
    field->SetBounds({10, 10, 240, 21});
    field->SetTabOrder(2);
  }

 protected:
  void DialogKey(WORD id) override { PressDialogButton(*this, id); }

 private:
  BitBtn& AddButton(const std::string& caption, int result, int left) {
    auto* button = new BitBtn(this);  // owned by the form
    button->SetParent(this);
    button->SetBounds({left, 45, 75, 25});
    button->SetCaption(caption);
    button->SetModalResult(result);
    button->SetTabOrder(result - 1);
    return *button;
  }
};

TEST_F(DialogKeysTest, WhenTheFocusLeavesTheButtonsTheDesignatedDefaultIsBack) {
  const std::vector<std::string> captions = {"OK", "Cancel"};
  using enum Input;
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    int result;
  };
  // Space in the field types a space and leaves the form open; Esc then cancels it.
  const Case cases[] = {
      {"Tab to the field, Enter", {Tab, Tab, Enter}, 1},
      {"click into the field, Enter", {Tab, ClickField, Enter}, 1},
      {"Tab to the field, Space, Esc", {Tab, Tab, Space, Escape}, 2},
      {"Tab to the field, Esc", {Tab, Tab, Escape}, 2},
  };
  // Before each of the first three inputs: the default, and whether the field has the focus.
  const std::pair<std::string, bool> before[] = {{"OK", false}, {"Cancel", false}, {"OK", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormWithField& form = Keep(std::make_unique<FormWithField>());
    EXPECT_EQ(Play([&] { return form.ShowModal(); }, c.inputs,
                   [&](HWND dialog, std::size_t given) {
                     if (given >= std::size(before)) return;
                     SCOPED_TRACE(given);
                     ExpectDefault(dialog, captions, before[given].first, before[given].second);
                   }),
              c.result);
  }
}

}  // namespace
}  // namespace vantrell
