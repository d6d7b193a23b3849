// The commands from the keyboard: each key runs its picture's command while the main window
// is active, Delete only from the list, and none while a dialog of the program is open.
#include <windows.h>

#include <memory>
#include <vector>

#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/modal_answerer.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;

// Holds Ctrl down in the thread's key state, which is what an accelerator looks at.
class HeldControlKey {
 public:
  explicit HeldControlKey(bool held) : held_(held) { SetControl(held_); }
  ~HeldControlKey() { SetControl(false); }

 private:
  static void SetControl(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
  }
  bool held_;
};

struct Keystroke {
  bool control;
  WORD key;
};

constexpr Keystroke kCreate{true, 'S'};
constexpr Keystroke kClear{true, 'N'};
constexpr Keystroke kRefresh{false, VK_F5};
constexpr Keystroke kAbout{false, VK_F1};
constexpr Keystroke kDelete{false, VK_DELETE};

// Posted as the keyboard does, to the window with the focus, through the message loop.
void PostKeystroke(HWND target, Keystroke stroke) {
  PostMessageW(target, WM_KEYDOWN, stroke.key, 1);
  PostMessageW(target, WM_KEYUP, stroke.key, static_cast<LPARAM>(0xC0000001u));
}

// The keys an answer presses are pumped from inside it, which runs the answerer's timer
// again: such a nested call is left for later, so each dialog is answered once.
test::ModalAnswerer::Answer Unnested(test::ModalAnswerer::Answer answer) {
  auto answering = std::make_shared<bool>(false);
  return [answering, answer](HWND window) {
    if (*answering) return false;
    *answering = true;
    const bool answered = answer(window);
    *answering = false;
    return answered;
  };
}

class KeyCommandsTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    test::MainWindowFixture::SetUp();
    test::SeedString("one.exe", "", "C:\\one.exe");
    test::SeedString("two.exe", "", "C:\\two.exe");
    AboutBox();  // shown by F1
    Open();
  }

  void Press(HWND target, Keystroke stroke) {
    SetFocus(target);
    HeldControlKey control(stroke.control);
    PostKeystroke(target, stroke);
    test::PumpMessages();
  }

  // Into the dialog that has the focus, and into the list behind it.
  void PressWhileOpen(const std::vector<Keystroke>& strokes) {
    for (Keystroke stroke : strokes) {
      HeldControlKey control(stroke.control);
      PostKeystroke(GetFocus(), stroke);
      PostKeystroke(Form().lv1().Handle(), stroke);
      test::PumpMessages();
    }
  }
};

TEST_F(KeyCommandsTest, EachKeyRunsItsCommandFromTheFieldsAndTheList) {
  struct Case {
    const char* name;
    Keystroke stroke;
    bool fromList;
    std::vector<std::string> captions;
    std::vector<std::string> fields;
    const char* status;
  } cases[] = {
      // Create reads again only the entry it wrote: one added behind the program's back waits for F5.
      {"Ctrl+S", kCreate, false, {"new.exe", "one.exe", "two.exe"}, {"", "", ""},
       "New Application Path Successfully Added"},
      {"Ctrl+N", kClear, true, {"one.exe", "two.exe"}, {"", "", ""},
       "Fields are ready for to enter a new Application Path"},
      {"F5", kRefresh, false, {"late.exe", "one.exe", "two.exe"}, {"new", "C:\\new.exe", ""},
       "List was reloaded and refreshed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ClearAppPaths();
    test::SeedString("one.exe", "", "C:\\one.exe");
    test::SeedString("two.exe", "", "C:\\two.exe");
    ClickPicture("image5");
    test::SeedString("late.exe", "", "C:\\late.exe");
    Fill("new", "C:\\new.exe", "");
    Form().SetStatusText("before");
    Press(c.fromList ? Form().lv1().Handle() : Form().edt2().Handle(), c.stroke);
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(Fields(), c.fields);
    EXPECT_EQ(Status(), c.status);
  }
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(KeyCommandsTest, DeleteAsksFromTheListAndEditsTheTextInAField) {
  ClickRow("one.exe");
  {
    test::DialogReplies replies(Reply::Enter);
    Press(Form().lv1().Handle(), kDelete);
    EXPECT_EQ(replies.Shown(), (std::vector<ShownDialog>{{"Confirm", "Delete Application Path one.exe ?"}}));
  }
  EXPECT_FALSE(test::EntryExists("one.exe"));
  EXPECT_EQ(Status(), "Application Path was Deleted");

  ClickRow("two.exe");
  test::DialogReplies replies(Reply::Enter);
  // The command-name field is the one typed in; the browse fields take no typing.
  SendMessageW(Form().edt1().Handle(), EM_SETSEL, 0, 0);
  Press(Form().edt1().Handle(), kDelete);
  EXPECT_TRUE(replies.Shown().empty());
  EXPECT_TRUE(test::EntryExists("two.exe"));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"wo.exe", "C:\\two.exe", ""}));
}

TEST_F(KeyCommandsTest, F1ShowsTheAboutBoxAndNoKeyActsWhileItOrAMessageIsOpen) {
  ClickRow("one.exe");
  Form().SetStatusText("before");
  const std::vector<Keystroke> others = {kCreate, kClear, kRefresh, kAbout, kDelete};
  int aboutShown = 0;
  {
    test::ModalAnswerer answerer(Unnested([&](HWND window) {
      if (window != AboutBox().Handle()) return false;
      ++aboutShown;
      PressWhileOpen(others);
      AboutBox().SetModalResult(mrOk);
      return true;
    }));
    Press(Form().lv1().Handle(), kAbout);
    EXPECT_FALSE(answerer.WatchdogFired());
  }
  EXPECT_EQ(aboutShown, 1);

  // The same keys in the delete question; Esc then cancels it.
  std::vector<std::string> questions;
  {
    test::ModalAnswerer answerer(Unnested([&](HWND window) {
      questions.push_back(test::WindowText(window));
      PressWhileOpen(others);
      test::SendReply(window, Reply::Escape);
      return true;
    }));
    Press(Form().lv1().Handle(), kDelete);
    EXPECT_FALSE(answerer.WatchdogFired());
  }
  EXPECT_EQ(questions, (std::vector<std::string>{"Confirm"}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"one.exe", "two.exe"}));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"one.exe", "C:\\one.exe", ""}));
  EXPECT_EQ(Status(), "before");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

}  // namespace
}  // namespace vantrell
