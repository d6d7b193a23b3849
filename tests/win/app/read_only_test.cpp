// A user who may read App Paths but not change it, as every user who has not started the
// program elevated on Windows: every entry is listed and shown, the status says the list is
// read-only, and Create and Delete stop before changing anything.

#include "host/store/app_paths_seed.h"
#include "host/store/registry_log_checks.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;
using Kind = MemoryRegistryApi::CallKind;

constexpr char kReadOnlyNotice[] = " (read-only: run as administrator to change them)";
const ShownDialog kCreateRefused{"Information",
                                 "The App Paths Registry Key is read-only for this user: run Vantrell as "
                                 "administrator to add or change an Application Path !"};
const ShownDialog kDeleteRefused{"Information",
                                 "The App Paths Registry Key is read-only for this user: run Vantrell as "
                                 "administrator to delete an Application Path !"};

std::unique_ptr<MemoryRegistryApi> SeededEntries(bool withValueThatIsNotText) {
  auto memory = std::make_unique<MemoryRegistryApi>();
  memory->SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "", "C:\\a.exe");
  memory->SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "Path", "C:\\A");
  if (withValueThatIsNotText) {
    memory->SeedValue(kHKeyLocalMachine, test::EntryPath("dword.exe"), "", reg::kTypeDword, {7, 0, 0, 0});
  }
  memory->SeedString(kHKeyLocalMachine, test::EntryPath("nested.exe\\sub"), "v", "1");
  memory->SeedString(kHKeyLocalMachine, test::EntryPath("nested.exe"), "", "C:\\nested.exe");
  return memory;
}

class ReadOnlyTest : public test::MainWindowFixture {
 protected:
  // Opens the window on the seeded entries, every key of which this user may only read.
  MemoryRegistryApi& OpenReadOnly(bool withValueThatIsNotText = false) {
    auto memory = SeededEntries(withValueThatIsNotText);
    test::GrantOnlyReading(*memory, test::kAppPaths);
    MemoryRegistryApi& opened = UseMemory(std::move(memory));
    Open();
    return opened;
  }
  // Nothing was written, and the window shows what it showed before.
  void ExpectUnchanged(const MemoryRegistryApi& memory, const std::vector<std::string>& fields,
                       const std::string& status) {
    EXPECT_EQ(test::WriteCount(memory), 0u);
    EXPECT_EQ(memory.FindValue(kHKeyLocalMachine, test::EntryPath("a.exe"), "")->data.size(),
              sizeof "C:\\a.exe");
    EXPECT_TRUE(memory.HasKey(kHKeyLocalMachine, test::EntryPath("nested.exe\\sub")));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"a.exe", "nested.exe"}));
    EXPECT_EQ(Fields(), fields);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(memory.OpenHandleCount(), 0u);
    EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
  }
};

TEST_F(ReadOnlyTest, EveryEntryIsListedAndShownAndTheStatusSaysTheListIsReadOnly) {
  struct Case {
    bool withValueThatIsNotText;
    std::string afterLoad;
    std::string afterRefresh;
  };
  const Case cases[] = {
      {false, std::string("Ready 2 Application Paths Found") + kReadOnlyNotice,
       std::string("List was reloaded and refreshed") + kReadOnlyNotice},
      {true, std::string("Ready 3 Application Paths Found") + kReadOnlyNotice + "; 1 entry holds values that are not text",
       std::string("List was reloaded and refreshed") + kReadOnlyNotice + "; 1 entry holds values that are not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterLoad);
    const MemoryRegistryApi& memory = OpenReadOnly(c.withValueThatIsNotText);
    EXPECT_EQ(Status(), c.afterLoad);
    ASSERT_FALSE(Form().lv1().Rows().empty());
    EXPECT_EQ(Form().lv1().Rows().front().subItems, (std::vector<std::string>{"C:\\a.exe", "C:\\A"}));
    EXPECT_EQ(Form().lv1().Rows().back().subItems, (std::vector<std::string>{"C:\\nested.exe"}));
    ClickRow("a.exe");
    EXPECT_EQ(Fields(), (std::vector<std::string>{"a.exe", "C:\\a.exe", "C:\\A"}));
    test::PressKey(Form().lv1().Handle(), VK_END);
    EXPECT_EQ(Fields(), (std::vector<std::string>{"nested.exe", "C:\\nested.exe", ""}));
    ClickPicture("image5");
    EXPECT_EQ(Status(), c.afterRefresh);
    EXPECT_EQ(test::WriteCount(memory), 0u);
    EXPECT_EQ(memory.OpenHandleCount(), 0u);
    EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
  }
}

TEST_F(ReadOnlyTest, AUserWhoMayNotEvenReadSeesAnEmptyListWithoutTheNotice) {
  auto memory = SeededEntries(true);
  memory->DenyAccess(kHKeyLocalMachine, test::kAppPaths, 0);
  UseMemory(std::move(memory));
  Open();
  EXPECT_TRUE(Captions().empty());
  EXPECT_EQ(Status(), "Ready 0 Application Paths Found");
  ClickPicture("image5");
  EXPECT_EQ(Status(), "List was reloaded and refreshed");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(ReadOnlyTest, CreateSaysWhyAndChangesNothing) {
  // Overwriting the selected entry, and a new name that is not even normalised.
  const std::vector<std::string> cases[] = {{"a.exe", "C:\\new.exe", "C:\\New"}, {"my tool.exe", "C:\\tool.exe", ""}};
  const MemoryRegistryApi& memory = OpenReadOnly();
  const std::string status = Status();
  ClickRow("a.exe");
  for (const auto& fields : cases) {
    SCOPED_TRACE(fields.front());
    Fill(fields[0], fields[1], fields[2]);
    EXPECT_EQ(ClickPictureAnswering("image2", Reply::Enter), (std::vector<ShownDialog>{kCreateRefused}));
    ExpectUnchanged(memory, fields, status);
  }
}

TEST_F(ReadOnlyTest, DeleteSaysWhyBeforeAskingAndChangesNothing) {
  const MemoryRegistryApi& memory = OpenReadOnly();
  ClickRow("nested.exe");
  Form().SetStatusText("before");
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter), (std::vector<ShownDialog>{kDeleteRefused}));
  ExpectUnchanged(memory, {"nested.exe", "C:\\nested.exe", ""}, "before");
}

TEST_F(ReadOnlyTest, AppPathsTurningReadOnlyWhileTheQuestionIsOpenStillStopsTheDelete) {
  // Where the deletion opens App Paths, after the check made before asking: from a run on
  // a registry that refuses nothing.
  const std::string appPaths = test::LoggedPath(test::kAppPaths);
  MemoryRegistryApi& dryRun = UseMemory(SeededEntries(false));
  Open();
  ClickRow("nested.exe");
  const std::size_t start = dryRun.Calls().size();
  {
    test::DialogReplies replies(Reply::Enter);
    ClickPicture("image4");
  }
  // The last open of App Paths before the first write.
  std::size_t deletionOpen = 0;
  for (std::size_t i = start; i < dryRun.Calls().size(); ++i) {
    const auto& call = dryRun.Calls()[i];
    if (MemoryRegistryApi::IsWrite(call.kind)) break;
    if (call.kind == Kind::OpenKey && call.keyPath == appPaths) deletionOpen = i - start;
  }
  ASSERT_NE(deletionOpen, 0u);

  MemoryRegistryApi& memory = UseMemory(SeededEntries(false));
  Form().LoadValuesAndKeys();
  ClickRow("nested.exe");
  Form().SetStatusText("before");
  memory.FailCallAt(memory.Calls().size() + deletionOpen, reg::kAccessDenied);
  test::DialogReplies replies(Reply::Enter);
  ClickPicture("image4");
  EXPECT_EQ(replies.Shown(),
            (std::vector<ShownDialog>{{"Confirm", "Delete Application Path nested.exe ?"}, kDeleteRefused}));
  ExpectUnchanged(memory, {"nested.exe", "C:\\nested.exe", ""}, "before");
}

}  // namespace
}  // namespace vantrell
