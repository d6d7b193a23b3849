// The Delete Selected picture: the guard, the confirmation, removing a whole entry, and what
// every other answer or failure leaves.
#include "support/memory_registry/key_names.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;

class DeleteCommandTest : public test::MainWindowFixture {
 protected:
  void SeedNested() {
    test::SeedString("nested.exe", "", "C:\\nested.exe");
    test::SeedString("nested.exe", "Path", "C:\\");
    test::SeedString("nested.exe\\sub\\deeper", "v", "1");
    test::SeedKey("nested.exe\\other");
    test::SeedString("keep.exe", "", "C:\\keep.exe");
  }
};

const ShownDialog kConfirmNested{"Confirm", "Delete Application Path nested.exe ?"};

TEST_F(DeleteCommandTest, ConfirmedDeleteRemovesTheEntryWithAllItsSubkeys) {
  SeedNested();
  Open();
  ClickRow("nested.exe");
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter), (std::vector<ShownDialog>{kConfirmNested}));
  EXPECT_FALSE(test::EntryExists("nested.exe"));
  EXPECT_TRUE(test::EntryExists("keep.exe"));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"keep.exe"}));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Form().lv1().SelectedIndex(), -1);
  EXPECT_EQ(Status(), "Application Path was Deleted");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(DeleteCommandTest, EveryWayOfCancellingChangesNothing) {
  SeedNested();
  Open();
  for (Reply reply : {Reply::Escape, Reply::CloseBox, Reply::ClickCancel}) {
    SCOPED_TRACE(static_cast<int>(reply));
    ClickRow("nested.exe");
    Form().SetStatusText("before");
    EXPECT_EQ(ClickPictureAnswering("image4", reply), (std::vector<ShownDialog>{kConfirmNested}));
    EXPECT_TRUE(test::EntryExists("nested.exe\\sub\\deeper"));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"keep.exe", "nested.exe"}));
    EXPECT_EQ(Fields(), (std::vector<std::string>{"nested.exe", "C:\\nested.exe", "C:\\"}));
    EXPECT_EQ(Status(), "before");
  }
}

struct GuardCase {
  const char* name;
  const char* row;    // clicked first; null for none
  const char* typed;  // then typed into the name field
  ShownDialog shown;
};

TEST_F(DeleteCommandTest, TheNameFieldMustHoldExactlyTheSelectedRowsName) {
  const GuardCase cases[] = {
      {"empty field", "notepad.exe", "", {"Information", "You Must Select Application Path to Delete"}},
      {"no row selected", nullptr, "notepad.exe", {"Information", "You Must Select Application Path to Delete"}},
      {"other name", "notepad.exe", "notepad", {"Error", "There is No Application Path with this Name !"}},
      {"letter case", "Tool.exe", "tool.exe", {"Error", "There is No Application Path with this Name !"}},
      {"trailing space", "Tool.exe", "Tool.exe ", {"Error", "There is No Application Path with this Name !"}},
  };
  test::SeedString("notepad.exe", "", "C:\\notepad.exe");
  test::SeedString("Tool.exe", "", "C:\\tool.exe");
  Open();
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    Form().LoadValuesAndKeys();  // nothing selected
    if (c.row) ClickRow(c.row);
    Form().edt1().SetText(c.typed);
    Form().SetStatusText("before");
    EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter), (std::vector<ShownDialog>{c.shown}));
    EXPECT_TRUE(test::EntryExists("notepad.exe"));
    EXPECT_TRUE(test::EntryExists("Tool.exe"));
    EXPECT_EQ(Form().edt1().Text(), c.typed);
    EXPECT_EQ(Status(), "before");
  }
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(DeleteCommandTest, AnEntryRemovedMeanwhileIsReportedAndTheListShowsTheRegistryAgain) {
  test::SeedString("gone.exe", "", "C:\\gone.exe");
  test::SeedString("kept.exe", "", "C:\\kept.exe");
  Open();
  ClickRow("gone.exe");
  test::DeleteEntry("gone.exe");
  Form().SetStatusText("before");
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter),
            (std::vector<ShownDialog>{{"Confirm", "Delete Application Path gone.exe ?"},
                                      {"Error", "Could not Find gone.exe Registry Key"}}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"kept.exe"}));
  EXPECT_EQ(Form().edt1().Text(), "gone.exe");
  EXPECT_EQ(Status(), "List was reloaded and refreshed");
}

TEST_F(DeleteCommandTest, AFailedDeletionReloadsAndClearsButNeverReportsSuccess) {
  auto seeded = std::make_unique<MemoryRegistryApi>();
  seeded->SeedString(kHKeyLocalMachine, test::EntryPath("locked.exe"), "", "C:\\locked.exe");
  MemoryRegistryApi& memory = UseMemory(std::move(seeded));
  Open();
  ClickRow("locked.exe");
  memory.FailNextCall(MemoryRegistryApi::CallKind::DeleteKeyW, test::LoggedEntryPath("locked.exe"),
                      reg::kAccessDenied);
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter),
            (std::vector<ShownDialog>{{"Confirm", "Delete Application Path locked.exe ?"}}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"locked.exe"}));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Status(), "Application Path could not be Deleted: the registry refused a change, and the entry is as it was");
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

TEST_F(DeleteCommandTest, WhenAppPathsCannotBeOpenedNothingBelowTheRootIsLookedUpOrDeleted) {
  auto seeded = std::make_unique<MemoryRegistryApi>();
  seeded->SeedString(kHKeyLocalMachine, test::EntryPath("notepad.exe"), "", "C:\\notepad.exe");
  // A key of the same name directly below HKEY_LOCAL_MACHINE, where a relative name would land.
  seeded->SeedString(kHKeyLocalMachine, "notepad.exe", "", "not an entry");
  MemoryRegistryApi& memory = UseMemory(std::move(seeded));
  Open();
  ClickRow("notepad.exe");
  memory.DenyAccess(kHKeyLocalMachine, test::kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue);
  const std::size_t start = memory.Calls().size();
  Form().SetStatusText("before");
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter),
            (std::vector<ShownDialog>{{"Confirm", "Delete Application Path notepad.exe ?"},
                                      {"Error", "Could not Find notepad.exe Registry Key"}}));
  // The reload also reads the names of the current user's App Paths, to mark the entries it hides.
  const std::string userAppPaths = "HKEY_CURRENT_USER\\" + test::kAppPaths;
  for (std::size_t i = start; i < memory.Calls().size(); ++i) {
    const std::string& path = memory.Calls()[i].keyPath;
    EXPECT_TRUE(KeyPathIsWithin(path, test::LoggedPath(test::kAppPaths)) || KeyPathIsWithin(path, userAppPaths))
        << path;
  }
  EXPECT_TRUE(memory.HasKey(kHKeyLocalMachine, "notepad.exe"));
  EXPECT_TRUE(memory.HasKey(kHKeyLocalMachine, test::EntryPath("notepad.exe")));
  // Reloaded: App Paths can no longer be read, so the list is empty.
  EXPECT_TRUE(Captions().empty());
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
