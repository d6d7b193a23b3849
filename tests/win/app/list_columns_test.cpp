// The list's three columns share its client width after every resize, whichever scroll
// bars come and go on the way.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

class ListColumnsTest : public test::MainWindowFixture {
 protected:
  void OpenWithEntries(int count) {
    for (int i = 0; i < count; ++i) test::SeedString("tool" + std::to_string(i) + ".exe", "", "C:\\tool.exe");
    Open();
  }

  void Resize(int width, int height) {
    SetWindowPos(Form().Handle(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    test::PumpMessages();
  }

  void Show(int how) {
    ShowWindow(Form().Handle(), how);
    test::PumpMessages();
  }

  // The client width in three, the first column taking the spare pixels, and so no
  // horizontal scroll bar. The window's smallest size leaves the list wider than 150 pixels,
  // so the 50-pixel minimum never applies here.
  void ExpectColumnsShareTheClientWidth(const std::string& when) {
    SCOPED_TRACE(when);
    RECT client;
    GetClientRect(List(), &client);
    ASSERT_GE(client.right, 150);
    int widths[3];
    for (int i = 0; i < 3; ++i) widths[i] = static_cast<int>(SendMessageA(List(), LVM_GETCOLUMNWIDTH, i, 0));
    int share = client.right / 3;
    EXPECT_EQ(widths[0], share + client.right % 3);
    EXPECT_EQ(widths[1], share);
    EXPECT_EQ(widths[2], share);
    EXPECT_FALSE(GetWindowLongA(List(), GWL_STYLE) & WS_HSCROLL);
  }
};

// The columns go in at their shares when the list's window is made, not at the next resize.
TEST_F(ListColumnsTest, ColumnsShareTheClientWidthBeforeTheWindowIsFirstShown) {
  test::ClearAppPaths();
  form_ = std::make_unique<TForm1>(registry_, std::nullopt);
  form_->Create();
  ASSERT_FALSE(IsWindowVisible(Form().Handle()));
  ExpectColumnsShareTheClientWidth("made, not shown");
}

TEST_F(ListColumnsTest, ColumnsShareTheClientWidthAfterRestoreShrinkAndMaximise) {
  // A vertical scroll bar never (2 rows), only while the window is small (20), always (60).
  for (int entries : {2, 20, 60}) {
    SCOPED_TRACE(std::to_string(entries) + " entries");
    test::ClearAppPaths();
    OpenWithEntries(entries);
    ExpectColumnsShareTheClientWidth("opened maximised");
    Show(SW_RESTORE);
    ExpectColumnsShareTheClientWidth("restored");
    Resize(112, 320);  // the frame stops at its smallest size
    ExpectColumnsShareTheClientWidth("small");
    Show(SW_MAXIMIZE);
    ExpectColumnsShareTheClientWidth("maximised again");
    Show(SW_RESTORE);
    Resize(700, 500);
    ExpectColumnsShareTheClientWidth("middle");
    Show(SW_MAXIMIZE);
    ExpectColumnsShareTheClientWidth("maximised from the middle");
  }
}

}  // namespace
}  // namespace vantrell
