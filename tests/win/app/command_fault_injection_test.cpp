// Create and Delete run through the window while each registry call they make fails in turn:
// whatever fails, nothing is written outside the entry's own key, no key stays open, and the
// status text never reports a success that did not happen.
#include <functional>
#include <optional>

#include "host/store/app_paths_seed.h"
#include "host/store/registry_log_checks.h"
#include "store/registry.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"

namespace vantrell {
namespace {

using test::Reply;

void SeedEntries(MemoryRegistryApi& memory) {
  memory.SeedString(kHKeyLocalMachine, test::EntryPath("a.exe"), "", "C:\\a.exe");
  memory.SeedString(kHKeyLocalMachine, test::EntryPath("notepad2.exe"), "", "C:\\old.exe");
  memory.SeedString(kHKeyLocalMachine, test::EntryPath("notepad2.exe"), "Path", "C:\\Old");
  memory.SeedString(kHKeyLocalMachine, test::EntryPath("nested.exe\\sub\\deeper"), "v", "1");
  memory.SeedKey(kHKeyLocalMachine, test::EntryPath("nested.exe\\other"));
}

// A standard user's view of the same entries: every key below App Paths may only be read.
void SeedEntriesOnlyReadable(MemoryRegistryApi& memory) {
  SeedEntries(memory);
  test::GrantOnlyReading(memory, test::kAppPaths);
}

void ExpectNestedWhole(const MemoryRegistryApi& memory) {
  const std::string entry = test::EntryPath("nested.exe");
  const auto value = memory.FindValue(kHKeyLocalMachine, entry + "\\sub\\deeper", "v");
  EXPECT_TRUE(value && value->data == test::Sz("1").data);
  EXPECT_TRUE(memory.HasKey(kHKeyLocalMachine, entry + "\\other"));
}

class CommandFaultInjectionTest : public test::MainWindowFixture {
 protected:
  // The registry each run starts from.
  void SeedWith(void (*seed)(MemoryRegistryApi&)) { seed_ = seed; }

  // The steps of each command as the user takes them; every message dialog is answered with Enter.
  void FillNotepad2() { Fill("notepad2 .exe", "C:\\new.exe", "C:\\New"); }
  void SelectNested() {
    Form().LoadValuesAndKeys();
    ClickRow("nested.exe");
  }
  void ClickAnsweringDialogs(const std::string& picture) {
    test::DialogReplies replies(Reply::Enter);
    ClickPicture(picture);
    EXPECT_FALSE(replies.WatchdogFired());
  }

  // Runs `command` on freshly seeded registries: once with nothing failing, then once for
  // every call that run made, with that call failing. Closing a key is left out: a close
  // that failed would leave the handle open whatever the caller did. Returns the number of
  // failing runs.
  int FailEachCall(RegStatus status, const std::string& entry, const std::function<void()>& prepare,
                   const std::function<void()>& command,
                   const std::function<void(const MemoryRegistryApi&)>& check) {
    const std::vector<MemoryRegistryApi::Call> clean = Run(prepare, command, std::nullopt, status).Calls();
    int runs = 0;
    for (std::size_t failing = cleanStart_; failing < clean.size(); ++failing) {
      const auto kind = clean[failing].kind;
      if (kind == MemoryRegistryApi::CallKind::CloseKey || kind == MemoryRegistryApi::CallKind::FlushKey) continue;
      SCOPED_TRACE("failing call " + std::to_string(failing) + " on " + clean[failing].keyPath + ", status " +
                   std::to_string(status));
      const std::size_t start = cleanStart_;
      const MemoryRegistryApi& memory = Run(prepare, command, failing, status);
      test::ExpectNoOpenHandle(memory);
      test::ExpectWritesWithin(memory, test::LoggedEntryPath(entry), "", start);
      check(memory);
      ++runs;
    }
    return runs;
  }

 private:
  const MemoryRegistryApi& Run(const std::function<void()>& prepare, const std::function<void()>& command,
                               std::optional<std::size_t> failing, RegStatus status) {
    auto seeded = std::make_unique<MemoryRegistryApi>();
    seed_(*seeded);
    MemoryRegistryApi& memory = UseMemory(std::move(seeded));
    // A command reads again only the rows it changes: each run starts from the list of its own
    // registry, so that every run makes the calls of the clean one.
    Form().LoadValuesAndKeys();
    prepare();
    Form().SetStatusText("before");
    cleanStart_ = memory.Calls().size();
    if (failing) memory.FailCallAt(*failing, status);
    command();
    test::TakeErrorBoxMessages();
    return memory;
  }

  std::size_t cleanStart_ = 0;  // where the command's own calls begin in the log
  void (*seed_)(MemoryRegistryApi&) = SeedEntries;
};

TEST_F(CommandFaultInjectionTest, Create) {
  Open();
  for (RegStatus status : {reg::kAccessDenied, reg::kFileNotFound}) {
    // A refused full access to App Paths is told in a message dialog.
    int runs = FailEachCall(
        status, "notepad2.exe", [&] { FillNotepad2(); }, [&] { ClickAnsweringDialogs("image2"); },
        [&](const MemoryRegistryApi& memory) {
          const std::string entry = test::EntryPath("notepad2.exe");
          const auto executable = memory.FindValue(kHKeyLocalMachine, entry, "");
          const auto folder = memory.FindValue(kHKeyLocalMachine, entry, "Path");
          ASSERT_TRUE(executable && folder);
          const bool written = executable->data == test::Sz("C:\\new.exe").data;
          // Both values new, or both as they were (a reload that failed after the writes says nothing).
          EXPECT_EQ(folder->data, test::Sz(written ? "C:\\New" : "C:\\Old").data);
          if (!written) {
            EXPECT_EQ(executable->data, test::Sz("C:\\old.exe").data);
          }
          if (Status() == "New Application Path Successfully Added") {
            EXPECT_TRUE(written);
          }
        });
    EXPECT_GT(runs, 5);
  }
}

TEST_F(CommandFaultInjectionTest, DeleteOfANestedEntry) {
  Open();
  for (RegStatus status : {reg::kAccessDenied, reg::kFileNotFound}) {
    int runs = FailEachCall(
        status, "nested.exe", [&] { SelectNested(); }, [&] { ClickAnsweringDialogs("image4"); },
        [&](const MemoryRegistryApi& memory) {
          const bool exists = memory.HasKey(kHKeyLocalMachine, test::EntryPath("nested.exe"));
          // Neither text may be said of the other outcome, and a failed Delete leaves the entry whole.
          if (Status() == "Application Path was Deleted") {
            EXPECT_FALSE(exists);
          } else if (Status().starts_with("Application Path could not be Deleted")) {
            EXPECT_EQ(Status(), "Application Path could not be Deleted: the registry refused a change, and the "
                                "entry is as it was");
            ExpectNestedWhole(memory);
          }
        });
    EXPECT_GT(runs, 10);
  }
}

TEST_F(CommandFaultInjectionTest, UndoOfANestedEntry) {
  Open();
  const std::string entry = test::EntryPath("nested.exe");
  for (RegStatus status : {reg::kAccessDenied, reg::kFileNotFound}) {
    int runs = FailEachCall(
        status, "nested.exe",
        [&] {
          SelectNested();
          ClickAnsweringDialogs("image4");
        },
        [&] {
          // Called as the window's Ctrl+Z calls it, whose errors reach the error box.
          try {
            Form().UndoLastChange();
          } catch (const ERegistryException&) {
          }
        },
        [&](const MemoryRegistryApi& memory) {
          // Whole or not at all, and said as it is; a reload that failed after the restore says nothing.
          const bool exists = memory.HasKey(kHKeyLocalMachine, entry);
          if (Status() == "Undone: the deletion of nested.exe") {
            EXPECT_TRUE(exists);
          }
          if (Status().starts_with("Could not undo")) {
            EXPECT_FALSE(exists) << Status();
          }
          if (exists) ExpectNestedWhole(memory);
        });
    EXPECT_GT(runs, 5);
  }
}

TEST_F(CommandFaultInjectionTest, CreateAndDeleteWhenAppPathsMayOnlyBeRead) {
  SeedWith(SeedEntriesOnlyReadable);
  Open();
  const auto expectNoWrite = [&](const MemoryRegistryApi& memory) {
    test::ExpectWritesWithin(memory, "");
    EXPECT_NE(Status(), "New Application Path Successfully Added");
    EXPECT_NE(Status(), "Application Path was Deleted");
  };
  for (RegStatus status : {reg::kAccessDenied, reg::kFileNotFound}) {
    const int creates = FailEachCall(
        status, "notepad2.exe", [&] { FillNotepad2(); }, [&] { ClickAnsweringDialogs("image2"); }, expectNoWrite);
    const int deletes = FailEachCall(
        status, "nested.exe", [&] { SelectNested(); }, [&] { ClickAnsweringDialogs("image4"); }, expectNoWrite);
    EXPECT_GE(creates, 2);
    EXPECT_GE(deletes, 2);
  }
}

}  // namespace
}  // namespace vantrell
