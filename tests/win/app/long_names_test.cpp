// Entries with names up to the registry's 255-character limit, whose absolute paths pass
// what the registry's ANSI calls accept: created, listed, selected and deleted like others.
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::Reply;

class LongNamesTest : public test::MainWindowFixture {};

TEST_F(LongNamesTest, EveryNameUpToTheLimitIsCreatedListedSelectedAndDeleted) {
  // 208 characters still fit in an absolute path, 209 and 255 do not.
  const std::string names[] = {std::string(204, 'a'), std::string(205, 'b'), std::string(251, 'c')};
  Open();
  for (const std::string& name : names) {
    Fill(name, "C:\\" + name.substr(0, 1) + ".exe", "C:\\" + name.substr(0, 1));
    ClickPicture("image2");
    EXPECT_EQ(test::RealValue(name + ".exe", ""), "C:\\" + name.substr(0, 1) + ".exe");
  }
  ASSERT_EQ(Form().lv1().Rows().size(), 3u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size() + 4);
    const std::string executable = "C:\\" + name.substr(0, 1) + ".exe";
    const std::string folder = "C:\\" + name.substr(0, 1);
    ClickRow(name + ".exe");
    EXPECT_EQ(Fields(), (std::vector<std::string>{name + ".exe", executable, folder}));
    EXPECT_EQ(Form().lv1().Selected()->subItems, (std::vector<std::string>{executable, folder}));
  }
  const std::string longest = names[2] + ".exe";
  ClickRow(longest);
  test::DialogReplies replies(Reply::Enter);
  ClickPicture("image4");
  EXPECT_FALSE(test::RealValue(longest, "").has_value());
  EXPECT_EQ(Captions(), (std::vector<std::string>{names[0] + ".exe", names[1] + ".exe"}));
  EXPECT_EQ(Status(), "Application Path was Deleted");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

}  // namespace
}  // namespace vantrell
