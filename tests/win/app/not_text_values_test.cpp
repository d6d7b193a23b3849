// Entries whose default value or "Path" is not text: listed with a placeholder, selected as
// empty fields without an error box, counted in the status, mended by overwriting.
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;

class NotTextValuesTest : public test::MainWindowFixture {
 protected:
  void SeedOneOfEach() {
    test::SeedString("a.exe", "", "C:\\a.exe");
    const DWORD number = 7;
    test::SeedValue("dword.exe", "", REG_DWORD, &number, sizeof number);
    test::SeedString("dword.exe", "Path", "C:\\D");
    test::SeedString("multi.exe", "", "C:\\multi.exe");
    test::SeedValue("multi.exe", "Path", REG_MULTI_SZ, "x\0y\0", 5);
    test::SeedString("z.exe", "", "C:\\z.exe");
  }
  std::vector<std::vector<std::string>> Cells() {
    std::vector<std::vector<std::string>> cells;
    for (const ListRow& row : Form().lv1().Rows()) cells.push_back(row.subItems);
    return cells;
  }
};

TEST_F(NotTextValuesTest, EveryEntryIsListedWithAPlaceholderAndTheStatusCountsThem) {
  SeedOneOfEach();
  Open();
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a.exe", "dword.exe", "multi.exe", "z.exe"}));
  EXPECT_EQ(Cells(), (std::vector<std::vector<std::string>>{{"C:\\a.exe"},
                                                            {"(REG_DWORD value)", "C:\\D"},
                                                            {"C:\\multi.exe", "(REG_MULTI_SZ value)"},
                                                            {"C:\\z.exe"}}));
  EXPECT_EQ(Status(), "Ready 4 Application Paths Found; 2 entries hold values that are not text");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());

  test::DeleteEntry("multi.exe");
  ClickPicture("image5");
  EXPECT_EQ(Status(), "List was reloaded and refreshed; 1 entry holds values that are not text");
  test::DeleteEntry("dword.exe");
  ClickPicture("image5");
  EXPECT_EQ(Status(), "List was reloaded and refreshed");
}

TEST_F(NotTextValuesTest, SelectingSuchAnEntryByMouseOrKeysGivesEmptyFieldsAndNoErrorBox) {
  SeedOneOfEach();
  Open();
  ClickRow("dword.exe");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"dword.exe", "", "C:\\D"}));
  ClickRow("multi.exe");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"multi.exe", "C:\\multi.exe", ""}));
  // Key-down and key-up re-read the entry: up to dword.exe and back down again.
  test::PressKey(Form().lv1().Handle(), VK_UP);
  EXPECT_EQ(Fields(), (std::vector<std::string>{"dword.exe", "", "C:\\D"}));
  test::PressKey(Form().lv1().Handle(), VK_DOWN);
  EXPECT_EQ(Fields(), (std::vector<std::string>{"multi.exe", "C:\\multi.exe", ""}));
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(NotTextValuesTest, CreateAsksForAnExecutableAndOverwritingMendsTheEntry) {
  SeedOneOfEach();
  Open();
  ClickRow("dword.exe");
  EXPECT_EQ(ClickPictureAnswering("image2", Reply::Enter),
            (std::vector<ShownDialog>{{"Information", "Must Select Executable File !"}}));
  Form().edt2().SetText("C:\\mended.exe");
  ClickPicture("image2");
  // A REG_SZ is read back where the number was.
  EXPECT_EQ(test::RealValue("dword.exe", ""), "C:\\mended.exe");
  EXPECT_EQ(Cells().at(1), (std::vector<std::string>{"C:\\mended.exe", "C:\\D"}));
  EXPECT_EQ(Status(), "New Application Path Successfully Added");

  // A "Path" that is not text is mended the same way, once a folder is given.
  ClickRow("multi.exe");
  Form().edt3().SetText("C:\\M");
  ClickPicture("image2");
  EXPECT_EQ(test::RealValue("multi.exe", "Path"), "C:\\M");
  ClickPicture("image5");
  EXPECT_EQ(Status(), "List was reloaded and refreshed");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

}  // namespace
}  // namespace vantrell
