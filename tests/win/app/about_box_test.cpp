// The About box: built from its definition, shown modally and centred each time, closed only
// by OK, Enter or its close box; its link label and link picture hand the maker's address on,
// through the shell when the program's own opener is used.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui/win32/application.h"
#include "ui/win32/bit_btn.h"
#include "win/app/shell_execute_recorder.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/modal_answerer.h"
#include "win/support/pump_until.h"

namespace vantrell {
namespace {

class AboutBoxTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    about_ = &AboutBox();
  }

  // Shows the box modally; `answer` is called on every tick while it is open until it
  // returns true.
  int ShowModalAnswering(const std::function<bool(HWND)>& answer) {
    test::ModalAnswerer answerer([&](HWND window) { return window == about_->Handle() && answer(window); });
    int result = about_->ShowModal();
    EXPECT_FALSE(answerer.WatchdogFired());
    return result;
  }

  // A point of a control on the panel, in screen coordinates.
  POINT ScreenPoint(const Control& control, int x, int y) {
    POINT point{control.Left() + x, control.Top() + y};
    ClientToScreen(control.Parent()->Handle(), &point);
    return point;
  }

  TAboutBox* about_ = nullptr;
};

struct ControlCase {
  const char* name;
  const char* parent;
  Bounds bounds;
  const char* caption;
};

TEST_F(AboutBoxTest, IsBuiltHiddenFromItsDefinition) {
  const ControlCase controls[] = {
      {"Panel1", "AboutBox", {9, 8, 281, 218}, ""},
      {"LabelFX1", "Panel1", {3, 13, 273, 32}, "Vantrell 1.0"},
      {"Copyright", "Panel1", {3, 45, 273, 13}, "(c) 2026 The Vantrell project"},
      {"Label1", "Panel1", {3, 62, 273, 13}, "Create, Edit and Delete Application Paths"},
      {"Comments", "Panel1", {3, 81, 273, 13}, "The Vantrell project home page"},
      {"Image1", "Panel1", {71, 104, 145, 105}, ""},
      {"BitBtn1", "AboutBox", {117, 232, 75, 33}, "OK"},
  };
  for (const ControlCase& c : controls) {
    SCOPED_TRACE(c.name);
    Control& control = about_->Get<Control>(c.name);
    EXPECT_EQ(control.Parent()->Name(), c.parent);
    EXPECT_EQ(control.GetBounds(), c.bounds);
    EXPECT_EQ(control.Caption(), c.caption);
  }
  EXPECT_FALSE(IsWindowVisible(about_->Handle()));
  EXPECT_EQ(test::WindowText(about_->Handle()), "Vantrell 1.0");
  EXPECT_EQ(about_->ClientWidth(), 298);
  EXPECT_EQ(about_->ClientHeight(), 274);
  LONG style = GetWindowLongA(about_->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX));

  // The address that opens is the build's, in the hints, which never show as tooltips.
  EXPECT_STREQ(MakerWebAddress(), EXPECTED_WEBSITE);
  for (Control* link : {static_cast<Control*>(&about_->Comments()), static_cast<Control*>(&about_->Image1())}) {
    EXPECT_EQ(link->Hint(), EXPECTED_WEBSITE);
    EXPECT_FALSE(link->ShowHint());
  }
  // The logo is stored unscaled, larger than the control that clips it.
  EXPECT_EQ(about_->Image1().Picture().Width(), 147);
  EXPECT_EQ(about_->Image1().Picture().Height(), 110);
  EXPECT_FALSE(about_->Image1().Stretch());

  auto& ok = about_->Get<BitBtn>("BitBtn1");
  EXPECT_TRUE(ok.Default());
  EXPECT_FALSE(ok.Cancel());
  EXPECT_EQ(ok.ModalResult(), 1);
  EXPECT_TRUE(ok.HasGlyph());
}

TEST_F(AboutBoxTest, IsShownModallyAndCentredEachTime) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  auto centred = [&](HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    return frame.left == (screenWidth - (frame.right - frame.left)) / 2 &&
           frame.top == (screenHeight - (frame.bottom - frame.top)) / 2;
  };
  for (auto [reply, result] : {std::pair{VK_RETURN, 1}, std::pair{0, 2}}) {
    bool wasCentred = false, otherDisabled = false;
    EXPECT_EQ(ShowModalAnswering([&](HWND window) {
                wasCentred = centred(window);
                otherDisabled = !IsWindowEnabled(other);
                // Moved away, so the next show has to centre it again.
                SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                if (reply) {
                  PostMessageA(GetFocus(), WM_KEYDOWN, reply, 1);
                } else {
                  PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
                }
                return true;
              }),
              result);
    EXPECT_TRUE(wasCentred);
    EXPECT_TRUE(otherDisabled);
    EXPECT_FALSE(IsWindowVisible(about_->Handle()));
  }
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(other);
}

TEST_F(AboutBoxTest, EscDoesNotCloseItButTheOkButtonDoes) {
  int ticks = 0;
  bool openAfterEsc = false;
  EXPECT_EQ(ShowModalAnswering([&](HWND window) {
              switch (ticks++) {
                case 0:
                  PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
                  return false;
                case 1:
                  openAfterEsc = IsWindowVisible(window) && about_->ModalResult() == mrNone;
                  PostMessageA(about_->Get<BitBtn>("BitBtn1").Handle(), BM_CLICK, 0, 0);
                  return true;
              }
              return true;
            }),
            1);
  EXPECT_TRUE(openAfterEsc);
}

TEST_F(AboutBoxTest, TheLinkLabelAndPictureOpenTheAddressAndLeaveTheBoxOpen) {
  about_->Show();
  test::PumpMessages();
  Label& comments = about_->Comments();
  Image& image = about_->Image1();
  test::ClickAt(comments.Parent()->Handle(), comments.Left() + comments.Width() / 2, comments.Top() + 6);
  test::ClickAt(image.Parent()->Handle(), image.Left() + 10, image.Top() + 10);
  EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{EXPECTED_WEBSITE, EXPECTED_WEBSITE}));
  EXPECT_TRUE(IsWindowVisible(about_->Handle()));

  // Each handler acts only for a control of its own kind.
  about_->CommentsClick(image);
  about_->Image1Click(comments);
  EXPECT_EQ(OpenedLinks().size(), 2u);
  about_->Hide();
}

TEST_F(AboutBoxTest, TheProgramsOwnOpenerHandsTheAddressToTheShell) {
  ASSERT_STRNE(EXPECTED_WEBSITE, "");
  test::ShellExecuteRecorder shell;
  TAboutBox about;  // the opener the program uses
  about.Create();
  about.Show();
  test::PumpMessages();
  Label& comments = about.Comments();
  Image& image = about.Image1();
  test::ClickAt(comments.Parent()->Handle(), comments.Left() + comments.Width() / 2, comments.Top() + 6);
  test::ClickAt(image.Parent()->Handle(), image.Left() + 10, image.Top() + 10);
  ASSERT_EQ(shell.Calls().size(), 2u);
  for (const test::ShellExecuteCall& call : shell.Calls()) {
    EXPECT_EQ(call.owner, about.Handle());
    EXPECT_EQ(call.verb, "Open");
    EXPECT_EQ(call.file, EXPECTED_WEBSITE);
    EXPECT_FALSE(call.hasParameters);
    EXPECT_FALSE(call.hasDirectory);
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
  }
  EXPECT_TRUE(IsWindowVisible(about.Handle()));
  about.Hide();
}

TEST_F(AboutBoxTest, ThePointerOverALinkIsTheProgramsHandAndTheLabelTurnsBlue) {
  about_->Show();
  test::PumpMessages();
  Label& comments = about_->Comments();
  Image& image = about_->Image1();
  const HCURSOR hand = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(32761));
  const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(comments.GetFont().Color(), clWindowText);
  const POINT empty = ScreenPoint(comments, 5, 40);  // panel, below the label, left of the picture

  POINT over = ScreenPoint(comments, comments.Width() / 2, 6);
  SetCursorPos(over.x, over.y);
  EXPECT_TRUE(test::PumpUntil([&] { return comments.GetFont().Color() == clBlue; }, "the link drawn blue"));
  EXPECT_EQ(comments.Cursor(), crHandPoint);
  EXPECT_EQ(GetCursor(), hand);
  SetCursorPos(empty.x, empty.y);
  EXPECT_TRUE(test::PumpUntil([&] { return comments.GetFont().Color() == clBlack; }, "the link drawn black again"));
  EXPECT_EQ(comments.Cursor(), crDefault);
  EXPECT_EQ(GetCursor(), arrow);

  over = ScreenPoint(image, 20, 20);
  SetCursorPos(over.x, over.y);
  EXPECT_TRUE(test::PumpUntil([&] { return image.Cursor() == crHandPoint; }, "the hand cursor over the picture"));
  EXPECT_EQ(GetCursor(), hand);
  SetCursorPos(empty.x, empty.y);
  EXPECT_TRUE(test::PumpUntil([&] { return image.Cursor() == crDefault; }, "the default cursor again"));
  EXPECT_EQ(GetCursor(), arrow);
  about_->Hide();
}

TEST_F(AboutBoxTest, TheMainWindowsAboutPictureShowsIt) {
  TForm1& main = Open();
  bool mainDisabled = false;
  test::ModalAnswerer answerer([&](HWND window) {
    if (window != about_->Handle()) return false;
    mainDisabled = !IsWindowEnabled(main.Handle());
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  });
  ClickPicture("image7");
  EXPECT_EQ(answerer.Answered(), 1);
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(IsWindowEnabled(main.Handle()));
  EXPECT_FALSE(IsWindowVisible(about_->Handle()));
}

}  // namespace
}  // namespace vantrell
