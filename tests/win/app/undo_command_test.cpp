// Undo through the window: this run's changes are taken back newest first, each whole, and an
// undo that cannot be made says why and leaves nothing behind.
#include <windows.h>

#include "host/store/app_paths_seed.h"
#include "store/key_snapshot.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"

namespace vantrell {
namespace {

using test::Reply;
using Bytes = std::vector<std::uint8_t>;

struct SeededValue {
  const char* key;
  const char* name;
  std::uint32_t type;
  Bytes data;
};

const std::vector<SeededValue> kNested = {
    {"nested.exe", "", reg::kTypeExpandSz, {'%', 'W', '%', 0}},
    {"nested.exe", "Runs", reg::kTypeDword, {7, 0, 0, 0}},
    {"nested.exe\\sub\\deeper", "blob", reg::kTypeBinary, {0, 1, 255}},
};

class UndoCommandTest : public test::MainWindowFixture {
 protected:
  MemoryRegistryApi& OpenOnNested() {
    auto memory = std::make_unique<MemoryRegistryApi>();
    memory->SeedString(kHKeyLocalMachine, test::EntryPath("keep.exe"), "", "C:\\keep.exe");
    for (const auto& value : kNested) {
      memory->SeedValue(kHKeyLocalMachine, test::EntryPath(value.key), value.name, value.type, value.data);
    }
    MemoryRegistryApi& opened = UseMemory(std::move(memory));
    Open();
    return opened;
  }

  void DeleteRow(const std::string& caption) {
    ClickRow(caption);
    test::DialogReplies replies(Reply::Enter);
    ClickPicture("image4");
  }

  // Ctrl+Z into the list, through the message loop where the form's keys are translated.
  void PressCtrlZ() {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SetFocus(Form().lv1().Handle());
    PostMessageW(Form().lv1().Handle(), WM_KEYDOWN, 'Z', 1);
    test::PumpMessages();
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
  }

  static bool NestedIsWhole(const MemoryRegistryApi& memory) {
    for (const auto& value : kNested) {
      const auto found = memory.FindValue(kHKeyLocalMachine, test::EntryPath(value.key), value.name);
      if (!found || found->type != value.type || found->data != value.data) return false;
    }
    return true;
  }
};

TEST_F(UndoCommandTest, UndoBringsTheDeletedEntryBackWhole) {
  MemoryRegistryApi& memory = OpenOnNested();
  DeleteRow("nested.exe");
  ASSERT_EQ(Status(), "Application Path was Deleted");
  ASSERT_FALSE(memory.HasKey(kHKeyLocalMachine, test::EntryPath("nested.exe")));

  PressCtrlZ();
  EXPECT_EQ(Status(), "Undone: the deletion of nested.exe");
  EXPECT_EQ(Captions(), (std::vector<std::string>{"keep.exe", "nested.exe"}));
  EXPECT_TRUE(NestedIsWhole(memory));
  EXPECT_EQ(memory.OpenHandleCount(), 0u);

  PressCtrlZ();
  EXPECT_EQ(Status(), "No change to undo");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(UndoCommandTest, ChangesAreUndoneNewestFirst) {
  MemoryRegistryApi& memory = OpenOnNested();
  DeleteRow("nested.exe");
  DeleteRow("keep.exe");
  Fill("new", "C:\\new.exe", "");
  ClickPicture("image2");
  ClickRow("new.exe");
  Fill("new.exe", "C:\\newer.exe", "C:\\Newer");
  ClickPicture("image2");
  ASSERT_EQ(memory.FindValue(kHKeyLocalMachine, test::EntryPath("new.exe"), "Path")->data, test::Sz("C:\\Newer").data);

  const std::pair<const char*, std::vector<std::string>> steps[] = {
      {"Undone: the overwrite of new.exe", {"new.exe"}},
      {"Undone: the creation of new.exe", {}},
      {"Undone: the deletion of keep.exe", {"keep.exe"}},
      {"Undone: the deletion of nested.exe", {"keep.exe", "nested.exe"}},
      {"No change to undo", {"keep.exe", "nested.exe"}},
  };
  for (const auto& [status, captions] : steps) {
    Form().UndoLastChange();
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(Captions(), captions) << status;
    if (std::string(status) == "Undone: the overwrite of new.exe") {
      EXPECT_EQ(memory.FindValue(kHKeyLocalMachine, test::EntryPath("new.exe"), "")->data, test::Sz("C:\\new.exe").data);
      EXPECT_FALSE(memory.FindValue(kHKeyLocalMachine, test::EntryPath("new.exe"), "Path").has_value());
    }
  }
  EXPECT_TRUE(NestedIsWhole(memory));
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

// Each cause is planted after the delete; the restore says why and the entry stays as it is.
TEST_F(UndoCommandTest, ARestoreThatCannotBeMadeSaysWhyAndLeavesNothing) {
  struct Case {
    const char* name;
    void (*plant)(MemoryRegistryApi&);
    const char* status;
    bool entryThere;  // the one made again, untouched
  };
  const Case cases[] = {
      {"made again",
       [](MemoryRegistryApi& m) { m.SeedString(kHKeyLocalMachine, test::EntryPath("NESTED.EXE"), "", "C:\\new.exe"); },
       "Could not undo the deletion of nested.exe: it was changed by another program since", true},
      {"read only", [](MemoryRegistryApi& m) { test::GrantOnlyReading(m, test::kAppPaths); },
       "Could not undo the deletion of nested.exe: the App Paths Registry Key is read-only for this user", false},
      {"a write refused",
       [](MemoryRegistryApi& m) {
         m.FailNextCall(MemoryRegistryApi::CallKind::SetValueW, test::LoggedEntryPath("nested.exe\\sub\\deeper"),
                        reg::kAccessDenied);
       },
       "Could not undo the deletion of nested.exe: the registry refused a change, nothing was undone", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryRegistryApi& memory = OpenOnNested();
    DeleteRow("nested.exe");
    c.plant(memory);
    Form().UndoLastChange();
    EXPECT_EQ(Status(), c.status);
    EXPECT_EQ(memory.HasKey(kHKeyLocalMachine, test::EntryPath("nested.exe")), c.entryThere);
    if (c.entryThere) {
      EXPECT_EQ(memory.SubKeyNames(kHKeyLocalMachine, test::EntryPath("nested.exe")), std::vector<std::string>{});
    }
    EXPECT_EQ(memory.OpenHandleCount(), 0u);
  }
}

TEST_F(UndoCommandTest, AnEntryTooLargeToKeepIsDeletedAndSaysSo) {
  auto memory = std::make_unique<MemoryRegistryApi>();
  memory->SeedValue(kHKeyLocalMachine, test::EntryPath("big.exe"), "", reg::kTypeBinary,
                    Bytes(kSnapshotMaxBytes + 1, 1));
  UseMemory(std::move(memory));
  Open();
  DeleteRow("big.exe");
  EXPECT_EQ(Status(), "Application Path was Deleted (too large to be undone with Ctrl+Z)");
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "Could not undo the deletion of big.exe: it was too large to be kept");
  EXPECT_EQ(Captions(), std::vector<std::string>{});
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "No change to undo");
}

}  // namespace
}  // namespace vantrell
