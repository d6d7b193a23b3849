// Delete with several rows selected, through the window: one question, each entry all or
// nothing, the status naming those that failed, and one Ctrl+Z for all that went.
#include <windows.h>
#include <commctrl.h>

#include "host/store/app_paths_seed.h"
#include "store/key_snapshot.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;
using Names = std::vector<std::string>;
using Kind = MemoryRegistryApi::CallKind;

const Names kThree = {"a.exe", "b.exe", "c.exe"};

class SeveralRowsDeleteTest : public test::MainWindowFixture {
 protected:
  MemoryRegistryApi& OpenOnThree() {
    auto memory = std::make_unique<MemoryRegistryApi>();
    for (const std::string& name : kThree) {
      memory->SeedString(kHKeyLocalMachine, test::EntryPath(name), "", "C:\\" + name);
    }
    MemoryRegistryApi& opened = UseMemory(std::move(memory));
    Open();
    return opened;
  }

  // Clicks the first row, then each further one with Ctrl held, as the list reads the key from
  // the click's message.
  void SelectRows(int first, const std::vector<int>& more) {
    ClickRow(first);
    for (int index : more) {
      RECT row{LVIR_BOUNDS};
      SendMessageA(List(), LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&row));
      const LPARAM point = MAKELPARAM(row.left + 5, (row.top + row.bottom) / 2);
      PostMessageA(List(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, point);
      PostMessageA(List(), WM_LBUTTONUP, MK_CONTROL, point);
      test::PumpMessages();
    }
    ASSERT_EQ(Form().lv1().SelectedCount(), static_cast<int>(more.size() + 1));
  }
};

TEST_F(SeveralRowsDeleteTest, TheFieldsShowNothingWhileSeveralRowsAreSelected) {
  OpenOnThree();
  ClickRow("a.exe");
  SelectRows(0, {2});
  EXPECT_EQ(Fields(), (std::vector<std::string>{"", "", ""}));
  // Back to one row, the fields show it again.
  ClickRow("b.exe");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"b.exe", "C:\\b.exe", ""}));
}

TEST_F(SeveralRowsDeleteTest, AnEntryTheRegistryRefusesIsNamedAndTheOthersAreOneUndoStep) {
  MemoryRegistryApi& memory = OpenOnThree();
  SelectRows(0, {1, 2});
  memory.FailNextCall(Kind::DeleteKeyW, test::LoggedPath(test::EntryPath("b.exe")), reg::kAccessDenied);
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter),
            (std::vector<ShownDialog>{{"Confirm", "Delete 3 Application Paths ?"}}));
  EXPECT_EQ(Status(), "2 of 3 Application Paths were Deleted; not deleted: b.exe");
  EXPECT_EQ(Captions(), Names{"b.exe"});
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "Undone: the deletion of 2 entries");
  EXPECT_EQ(Captions(), kThree);
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "No change to undo");
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

TEST_F(SeveralRowsDeleteTest, AnEntryMadeAgainSinceStopsTheWholeUndo) {
  MemoryRegistryApi& memory = OpenOnThree();
  SelectRows(0, {1, 2});
  ClickPictureAnswering("image4", Reply::Enter);
  ASSERT_EQ(Status(), "3 Application Paths were Deleted");
  memory.SeedString(kHKeyLocalMachine, test::EntryPath("c.exe"), "", "C:\\other.exe");
  const std::size_t calls = memory.Calls().size();
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "Could not undo the deletion of 3 entries: one of them was changed by another program since");
  for (std::size_t i = calls; i < memory.Calls().size(); ++i) {
    EXPECT_FALSE(MemoryRegistryApi::IsWrite(memory.Calls()[i].kind)) << memory.Calls()[i].keyPath;
  }
  EXPECT_EQ(Captions(), Names{"c.exe"});
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "No change to undo");
}

TEST_F(SeveralRowsDeleteTest, AnUndoRefusedPartWaySaysHowManyAreBackAndTriesTheRestAgain) {
  MemoryRegistryApi& memory = OpenOnThree();
  SelectRows(0, {1, 2});
  ClickPictureAnswering("image4", Reply::Enter);
  ASSERT_EQ(Status(), "3 Application Paths were Deleted");
  // Newest first: c.exe comes back, then b.exe is refused, and a.exe is not reached.
  memory.FailNextCall(Kind::CreateKeyW, test::LoggedPath(test::EntryPath("b.exe")), reg::kAccessDenied);
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "Could not undo the deletion of 3 entries: the registry refused a change part-way (1 of them is back)");
  EXPECT_EQ(Captions(), Names{"c.exe"});
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "Undone: the deletion of 2 entries");
  EXPECT_EQ(Captions(), kThree);
}

TEST_F(SeveralRowsDeleteTest, AnEntryTooLargeToKeepIsSaidSoInTheQuestionAndAfter) {
  auto memory = std::make_unique<MemoryRegistryApi>();
  memory->SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "", "C:\\a.exe");
  memory->SeedValue(kHKeyLocalMachine, test::EntryPath("big.exe"), "", reg::kTypeBinary,
                    std::vector<std::uint8_t>(kSnapshotMaxBytes + 1, 1));
  UseMemory(std::move(memory));
  Open();
  SelectRows(0, {1});
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter),
            (std::vector<ShownDialog>{{"Confirm", "Delete 2 Application Paths ?\n\n1 of them is too large to be kept "
                                                  "for Ctrl+Z: its deletion cannot be undone."}}));
  EXPECT_EQ(Status(), "2 Application Paths were Deleted (1 of them cannot be undone with Ctrl+Z)");
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "Undone: the deletion of 2 entries (1 of them is not back: too large or unreadable to be kept)");
  EXPECT_EQ(Captions(), Names{"a.exe"});
}

TEST_F(SeveralRowsDeleteTest, ANameTypedWhileSeveralRowsAreSelectedDeletesNothing) {
  MemoryRegistryApi& memory = OpenOnThree();
  SelectRows(0, {1});
  Fill("c.exe", "", "");
  EXPECT_EQ(ClickPictureAnswering("image4", Reply::Enter),
            (std::vector<ShownDialog>{{"Error", "There is No Application Path with this Name !"}}));
  EXPECT_EQ(memory.SubKeyNames(kHKeyLocalMachine, test::kAppPaths), kThree);
}

}  // namespace
}  // namespace vantrell
