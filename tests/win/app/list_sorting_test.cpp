// Sorting by a click on a column header: the rows the list draws follow the order chosen, the
// header shows its arrow, the selected entry stays selected, and a reload or type-ahead keeps
// to the order shown.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

class ListSortingTest : public test::MainWindowFixture {
 protected:
  // Registry order is by name; the executables run the other way round, with a tie in case.
  TForm1& OpenSeeded() {
    test::SeedString("alpha.exe", "", "C:\\Z\\alpha.exe");
    test::SeedString("beta.exe", "", "c:\\tools\\x.exe");
    test::SeedString("gamma.exe", "", "C:\\TOOLS\\X.EXE");
    test::SeedString("delta.exe", "", "C:\\A\\delta.exe");
    test::SeedString("delta.exe", "Path", "C:\\A");
    return Open();
  }

  HWND Header() { return reinterpret_cast<HWND>(SendMessageA(List(), LVM_GETHEADER, 0, 0)); }

  void ClickHeader(int column) {
    RECT item{};
    SendMessageA(Header(), HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    test::ClickAt(Header(), (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  }

  // The captions as the list draws them, asking it as a screen reader would.
  std::vector<std::string> DrawnCaptions() {
    std::vector<std::string> captions;
    const int count = static_cast<int>(SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      char text[256] = {};
      LVITEMA item{};
      item.pszText = text;
      item.cchTextMax = sizeof text;
      SendMessageA(List(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
      captions.push_back(text);
    }
    return captions;
  }

  // Per column: 0 none, 1 up, -1 down.
  std::vector<int> Arrows() {
    std::vector<int> arrows;
    for (int column = 0; column < 3; ++column) {
      HDITEMA item{};
      item.mask = HDI_FORMAT;
      SendMessageA(Header(), HDM_GETITEMA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
      arrows.push_back((item.fmt & HDF_SORTUP) ? 1 : (item.fmt & HDF_SORTDOWN) ? -1 : 0);
    }
    return arrows;
  }
};

using Names = std::vector<std::string>;

TEST_F(ListSortingTest, HeaderClicksSortTheDrawnRowsAndShowTheArrow) {
  OpenSeeded();
  EXPECT_EQ(DrawnCaptions(), (Names{"alpha.exe", "beta.exe", "delta.exe", "gamma.exe"}));
  EXPECT_EQ(Arrows(), (std::vector<int>{0, 0, 0}));
  struct Case {
    int column;
    Names expected;
    std::vector<int> arrows;
  } clicks[] = {
      {1, {"delta.exe", "beta.exe", "gamma.exe", "alpha.exe"}, {0, 1, 0}},  // beta and gamma tie
      {1, {"alpha.exe", "beta.exe", "gamma.exe", "delta.exe"}, {0, -1, 0}},
      {0, {"alpha.exe", "beta.exe", "delta.exe", "gamma.exe"}, {1, 0, 0}},
      {0, {"gamma.exe", "delta.exe", "beta.exe", "alpha.exe"}, {-1, 0, 0}},
      {2, {"alpha.exe", "beta.exe", "gamma.exe", "delta.exe"}, {0, 0, 1}},  // no Path: empty
  };
  for (const Case& click : clicks) {
    SCOPED_TRACE("column " + std::to_string(click.column));
    ClickHeader(click.column);
    EXPECT_EQ(DrawnCaptions(), click.expected);
    EXPECT_EQ(Arrows(), click.arrows);
  }
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(ListSortingTest, TheSelectedEntryStaysSelectedAndAReloadKeepsTheOrder) {
  TForm1& form = OpenSeeded();
  ClickRow(0);
  ASSERT_EQ(form.edt1().Text(), "alpha.exe");

  ClickHeader(1);
  ASSERT_NE(form.lv1().Selected(), nullptr);
  EXPECT_EQ(form.lv1().Selected()->caption, "alpha.exe");
  EXPECT_EQ(form.lv1().SelectedIndex(), 3);
  EXPECT_EQ(form.edt1().Text(), "alpha.exe");

  test::SeedString("epsilon.exe", "", "C:\\M\\epsilon.exe");
  form.LoadValuesAndKeys();
  EXPECT_EQ(DrawnCaptions(), (Names{"delta.exe", "epsilon.exe", "beta.exe", "gamma.exe", "alpha.exe"}));
  EXPECT_EQ(Arrows(), (std::vector<int>{0, 1, 0}));
}

TEST_F(ListSortingTest, TypeAheadFindsTheNextNameInTheOrderShown) {
  test::SeedString("ab.exe", "", "C:\\3.exe");
  test::SeedString("ac.exe", "", "C:\\1.exe");
  test::SeedString("ad.exe", "", "C:\\2.exe");
  TForm1& form = Open();
  ClickHeader(1);  // ac, ad, ab
  ASSERT_EQ(DrawnCaptions(), (Names{"ac.exe", "ad.exe", "ab.exe"}));
  for (const char* expected : {"ac.exe", "ad.exe", "ab.exe", "ac.exe"}) {
    SendMessageA(List(), WM_KEYDOWN, 'A', 1);
    SendMessageA(List(), WM_CHAR, 'a', 1);
    SendMessageA(List(), WM_KEYUP, 'A', static_cast<LPARAM>(0xC0000001u));
    test::PumpMessages();
    // A pause ends the typed name, so the next 'a' moves on. No event shows that a pause is long
    // enough: the list times it itself, with a limit under the double-click time.
    Sleep(2 * GetDoubleClickTime());
    ASSERT_NE(form.lv1().Selected(), nullptr);
    EXPECT_EQ(form.lv1().Selected()->caption, expected);
    EXPECT_EQ(form.edt1().Text(), expected);
  }
}

}  // namespace
}  // namespace vantrell
