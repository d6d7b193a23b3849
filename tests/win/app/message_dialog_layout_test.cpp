// The message dialog's size and the places of its buttons, read back from the real window and
// compared with numbers worked out by hand.
//
// Where the numbers come from. The message font is Tahoma -11; under Wine it measures 330 x 13
// for the 52 letters (X = 330 / 52 = 6, Y = 13), "OK" 15, "Cancel" 37, "a" 7, average character
// width 7 (tab stops every 8 of them: 56). A prefix in which Wine cannot find its own fonts falls
// back to Liberation Sans: 334 x 12 (X = 6, Y = 12), "OK" 16, "Cancel" 34, "a" 6, tab stops 48.
// Single-line texts are as wide as their extents in the font. From the rules, in pixels:
//   Tahoma:          margins 12 across, 13 down; spacing 15, 16; buttons 75 x 23, 6 apart.
//   Liberation Sans: margins 12 across, 12 down; spacing 15, 15; buttons 75 x 21, 6 apart.
// The icon is 32 x 32 at the margins, the text 32 + 15 right of it (left 59). Client width =
// max(text + 47, buttons) + 24; client height = max(text, 32) + button + down spacing + 2 down
// margins; the buttons stand at max(text, 32) + down margin + down spacing, centred.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win32/message_dialog.h"
#include "graphics/win32/gdi.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using test::AskAndInspect;
using test::Reply;

using test::kOk;
using test::kOkCancel;

// The wrapped cases are worked out for the test display's screen: wrap width 640.
constexpr int kScreenWidth = 1280;

SIZE MessageFontSample() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  GdiObject<HFONT> font(CreateFontIndirectA(&metrics.lfMessageFont));
  WindowDc screen(nullptr);
  SelectedObject selected(screen.Get(), font.Get());
  SIZE sample{};
  GetTextExtentPoint32A(screen.Get(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &sample);
  return sample;
}

Bounds ChildBounds(HWND dialog, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

class MessageDialogLayoutTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), kScreenWidth);
  }
};

// 255 characters, the registry's longest key name, with no break in it.
const std::string kLongestName = std::string(251, 'a') + ".exe";

struct Question {
  const char* name;
  std::string message;
  MessageDialogType type;
  MessageDialogButtons buttons;
  std::string caption;
};

// What the dialog for one question measures in one font.
struct Expected {
  Bounds text;
  std::vector<Bounds> buttons;  // OK, then Cancel
  int clientWidth;
  int clientHeight;
};

struct FontNumbers {
  const char* face;
  SIZE sample;
  Bounds icon;
  std::vector<Expected> questions;  // in the order of the questions
};

TEST_F(MessageDialogLayoutTest, IsLaidOutFromTheMessageFontAndCentredOnTheScreen) {
  const Question questions[] = {
      {"information", "Must Enter Application Name !", MessageDialogType::Information, kOk, "Information"},
      {"error", "There is No Application Path with this Name !", MessageDialogType::Error, kOk, "Error"},
      {"confirmation", "Delete Application Path notepad.exe ?", MessageDialogType::Confirmation, kOkCancel,
       "Confirm"},
      // The tab runs to the first tab stop, then "notepad.exe" follows.
      {"tab expanded", "Name:\tnotepad.exe", MessageDialogType::Information, kOk, "Information"},
      // The name does not fit after "Delete Application Path" and is wider than 640 itself: it
      // starts a line and breaks after as many letters as fit in 640; the rest and ".exe ?" end it.
      {"a 255-character name", "Delete Application Path " + kLongestName + " ?", MessageDialogType::Confirmation,
       kOkCancel, "Confirm"},
  };
  const FontNumbers fonts[] = {
      {"Tahoma",
       {330, 13},
       {12, 13, 32, 32},
       {
           // 157 wide: 204 + 24 = 228 across, 32 + 65 = 97 down; OK at (228 - 75) / 2 = 76, 32 + 29 = 61.
           {{59, 13, 157, 13}, {{76, 61, 75, 23}}, 228, 97},
           // 235 wide: 306 across; OK at 231 / 2 = 115.
           {{59, 13, 235, 13}, {{115, 61, 75, 23}}, 306, 97},
           // 200 wide: 271 across; the buttons are 75 + 6 + 75 = 156, from (271 - 156) / 2 = 57.
           {{59, 13, 200, 13}, {{57, 61, 75, 23}, {138, 61, 75, 23}}, 271, 97},
           // 56 + "notepad.exe" 66 = 122: 193 across, OK at 59.
           {{59, 13, 122, 13}, {{59, 61, 75, 23}}, 193, 97},
           // Lines of 91 letters (637); 69 letters and ".exe ?" make a fourth line: 637 x 52,
           // 708 across, 52 + 65 = 117 down, buttons at 52 + 29 = 81 from (708 - 156) / 2 = 276.
           {{59, 13, 637, 52}, {{276, 81, 75, 23}, {357, 81, 75, 23}}, 708, 117},
       }},
      {"Liberation Sans",
       {334, 12},
       {12, 12, 32, 32},
       {
           // 146 wide: 193 + 24 = 217 across, 32 + 60 = 92 down; OK at (217 - 75) / 2 = 71, 32 + 27 = 59.
           {{59, 12, 146, 12}, {{71, 59, 75, 21}}, 217, 92},
           // 217 wide: 288 across; OK at 213 / 2 = 106.
           {{59, 12, 217, 12}, {{106, 59, 75, 21}}, 288, 92},
           // 183 wide: 254 across; buttons from (254 - 156) / 2 = 49.
           {{59, 12, 183, 12}, {{49, 59, 75, 21}, {130, 59, 75, 21}}, 254, 92},
           // 48 + "notepad.exe" 60 = 108: 179 across, OK at 52.
           {{59, 12, 108, 12}, {{52, 59, 75, 21}}, 179, 92},
           // Lines of 106 letters (636); 39 letters and ".exe ?" make a fourth line: 636 x 48,
           // 707 across, 48 + 60 = 108 down, buttons at 48 + 27 = 75 from 551 / 2 = 275.
           {{59, 12, 636, 48}, {{275, 75, 75, 21}, {356, 75, 75, 21}}, 707, 108},
       }},
  };
  const SIZE sample = MessageFontSample();
  const FontNumbers* font = nullptr;
  for (const FontNumbers& candidate : fonts) {
    if (candidate.sample.cx == sample.cx && candidate.sample.cy == sample.cy) font = &candidate;
  }
  ASSERT_NE(font, nullptr) << "no numbers for a message font of " << sample.cx << " x " << sample.cy;
  SCOPED_TRACE(font->face);

  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const std::vector<std::string> captions = {"OK", "Cancel"};
  for (std::size_t index = 0; index < std::size(questions); ++index) {
    const Question& q = questions[index];
    const Expected& expected = font->questions[index];
    SCOPED_TRACE(q.name);
    AskAndInspect(q.message, q.type, q.buttons, Reply::Enter, [&](HWND window) {
      MessageDialog* dialog = test::FindMessageDialog(window);
      EXPECT_EQ(test::WindowText(window), q.caption);
      RECT client;
      GetClientRect(window, &client);
      EXPECT_EQ(client.right, expected.clientWidth);
      EXPECT_EQ(client.bottom, expected.clientHeight);
      EXPECT_EQ(dialog->Layout().icon, font->icon);
      EXPECT_EQ(dialog->Layout().text, expected.text);
      for (std::size_t i = 0; i < expected.buttons.size(); ++i) {
        HWND button = test::FindButton(window, captions[i]);
        ASSERT_NE(button, nullptr) << captions[i];
        EXPECT_EQ(ChildBounds(window, button), expected.buttons[i]) << captions[i];
      }
      // The OK button has the focus; the dialog is never owned by the application's hidden window.
      EXPECT_EQ(GetFocus(), test::FindButton(window, "OK"));
      EXPECT_NE(GetWindow(window, GW_OWNER), test::EnsureGuiApplication().Handle());
      // A fixed frame with a close box, centred on the screen.
      LONG style = GetWindowLongA(window, GWL_STYLE);
      EXPECT_TRUE(style & WS_SYSMENU);
      EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
      RECT frame;
      GetWindowRect(window, &frame);
      EXPECT_EQ(frame.left, (kScreenWidth - (frame.right - frame.left)) / 2);
      EXPECT_EQ(frame.top, (screenHeight - (frame.bottom - frame.top)) / 2);
    });
  }
}

// Texts too long to work out by hand: what the rules promise of them.
TEST_F(MessageDialogLayoutTest, LongTextsWrapWithinHalfTheScreenAndStayInTheWorkArea) {
  const std::string sentences =
      "A message dialog with a long text grows up to half the screen width and then wraps its words onto as many "
      "lines as it needs, which this sentence does several times over to be sure of it, and then it goes on "
      "for a while longer still, so that even a wide screen shows it on three lines or more. " +
      std::string(3, '\t') + "Tabs expand.";
  const std::string unbroken(2000, 'W');
  RECT workArea;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  for (const std::string* message : {&sentences, &unbroken}) {
    SCOPED_TRACE(message->substr(0, 20));
    AskAndInspect(*message, MessageDialogType::Information, kOk, Reply::Enter, [&](HWND window) {
      const Bounds text = test::FindMessageDialog(window)->Layout().text;
      EXPECT_LE(text.width, kScreenWidth / 2);
      EXPECT_GT(text.width, kScreenWidth / 2 - 100);
      EXPECT_GE(text.height, 3 * 12);  // three lines at least
      RECT frame;
      GetWindowRect(window, &frame);
      EXPECT_GE(frame.left, workArea.left);
      EXPECT_GE(frame.top, workArea.top);
      EXPECT_LE(frame.right, workArea.right);
      EXPECT_LE(frame.bottom, workArea.bottom);
    });
  }
}

}  // namespace
}  // namespace vantrell
