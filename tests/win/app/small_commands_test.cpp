// Clear Fields, Refresh List and Exit, and the pictures' reaction to the pointer.
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pump_until.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

class SmallCommandsTest : public test::MainWindowFixture {};

TEST_F(SmallCommandsTest, ClearFieldsEmptiesThemAndLeavesTheSelection) {
  test::SeedString("one.exe", "", "C:\\one.exe");
  test::SeedString("one.exe", "Path", "C:\\");
  Open();
  ClickRow("one.exe");
  ClickPicture("image3");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(GetFocus(), Form().edt1().Handle());
  EXPECT_EQ(Form().lv1().SelectedIndex(), 0);
  EXPECT_EQ(Status(), "Fields are ready for to enter a new Application Path");
  // Clicking the same row again fills them once more.
  ClickRow("one.exe");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"one.exe", "C:\\one.exe", "C:\\"}));
}

TEST_F(SmallCommandsTest, RefreshListReloadsAndKeepsTheFields) {
  test::SeedString("one.exe", "", "C:\\one.exe");
  Open();
  Fill("gone.exe", "C:\\gone.exe", "");
  test::SeedString("two.exe", "", "C:\\two.exe");
  ClickPicture("image5");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"one.exe", "two.exe"}));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"gone.exe", "C:\\gone.exe", ""}));
  EXPECT_EQ(Status(), "List was reloaded and refreshed");
}

TEST_F(SmallCommandsTest, ExitClosesTheWindow) {
  Open();
  ClickPicture("image6");
  EXPECT_FALSE(IsWindowVisible(Form().Handle()));
}

TEST_F(SmallCommandsTest, EachPictureMovesUnderThePointerAndBackWhenItLeaves) {
  const std::pair<const char*, const char*> buttons[] = {{"image6", "lbl6"}, {"image7", "lbl7"},
                                                         {"image3", "lbl3"}, {"image4", "lbl4"},
                                                         {"image5", "lbl5"}, {"image2", "lbl2"}};
  Open();
  HWND list = Form().lv1().Handle();
  RECT listRect;
  GetWindowRect(list, &listRect);
  const POINT away{(listRect.left + listRect.right) / 2, (listRect.top + listRect.bottom) / 2};
  for (const auto& [pictureName, labelName] : buttons) {
    SCOPED_TRACE(pictureName);
    Control& picture = Form().Get<Control>(pictureName);
    const Bounds designed = picture.GetBounds();
    const Bounds label = Form().Get<Control>(labelName).GetBounds();
    POINT centre{designed.left + designed.width / 2, designed.top + designed.height / 2};
    ClientToScreen(picture.Parent()->Handle(), &centre);

    SetCursorPos(away.x, away.y);
    test::PumpMessages();
    SetCursorPos(centre.x, centre.y);
    const Bounds nudged{designed.left + 2, designed.top + 2, designed.width, designed.height};
    EXPECT_TRUE(test::PumpUntil([&] { return picture.GetBounds() == nudged; }, "the pressed picture nudged"));
    EXPECT_EQ(Form().Get<Control>(labelName).GetBounds(), label);

    SetCursorPos(away.x, away.y);
    EXPECT_TRUE(test::PumpUntil([&] { return picture.GetBounds() == designed; }, "the picture back in its place"));
    EXPECT_EQ(Form().Get<Control>(labelName).GetBounds(), label);
  }
}

}  // namespace
}  // namespace vantrell
