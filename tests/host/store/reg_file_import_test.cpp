// Importing a registry file: where its keys may lie, what each entry becomes (the file's keys
// and values written, the rest kept), one undo step for all of it, and all or nothing per entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "reg_file_bytes.h"
#include "store/app_paths_access.h"
#include "store/change_step.h"
#include "store/entry_change.h"
#include "store/reg_file_apply.h"
#include "store/reg_file_parser.h"
#include "store/reg_file_plan.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using test::TextData;
using Kind = MemoryRegistryApi::CallKind;

const std::u16string kMachine = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

std::vector<std::uint8_t> FileOf(const std::u16string& body) {
  return test::Utf16File(u"Windows Registry Editor Version 5.00\r\n\r\n" + body);
}

ImportPlan Plan(MemoryRegistryApi& api, const std::u16string& body) {
  return PlanRegFileImport(api, ParseRegFile(FileOf(body)));
}

std::optional<std::vector<std::uint8_t>> DataOf(const MemoryRegistryApi& api, const std::string& path, const char16_t* name) {
  std::u16string wide(path.begin(), path.end());
  const auto found = api.FindRawValueW(kHKeyLocalMachine, wide, name);
  if (!found) return std::nullopt;
  return found->data;
}

std::optional<KeySnapshot> EntryNow(MemoryRegistryApi& api, const std::u16string& name) {
  TRegistry registry(api);
  EXPECT_EQ(OpenAppPaths(registry, AppPathsView::Machine), AppPathsAccess::Full);
  return ReadEntryState(api, registry.CurrentKey(), name, 0).entry;
}

struct Seeded {
  Seeded() {
    api.SeedString(kHKeyLocalMachine, EntryPath("Old.exe"), "", "C:\\old.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("Old.exe"), "Path", "C:\\old");
    api.SeedString(kHKeyLocalMachine, EntryPath("Old.exe\\Shell"), "verb", "open");
    api.SeedString(kHKeyLocalMachine, EntryPath("Gone.exe"), "", "C:\\gone.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("Kept.exe"), "", "C:\\kept.exe");
  }
  MemoryRegistryApi api;
};

const std::u16string kThreeKinds = u"[" + kMachine + u"\\new.exe]\r\n@=\"C:\\\\new.exe\"\r\n\r\n[" + kMachine +
                                   u"\\OLD.EXE]\r\n@=\"C:\\\\newer.exe\"\r\n\"Extra\"=dword:00000001\r\n\r\n[" + kMachine +
                                   u"\\OLD.EXE\\Added]\r\n\r\n[-" + kMachine + u"\\gone.exe]\r\n";

TEST(RegFileImportTest, EachEntryIsNewOverwrittenOrDeletedAndKeepsWhatTheFileDoesNotName) {
  Seeded seeded;
  const ImportPlan plan = Plan(seeded.api, kThreeKinds);
  ASSERT_FALSE(plan.refusal.has_value());
  ASSERT_EQ(plan.entries.size(), 3u);
  EXPECT_EQ(plan.entries[0].kind, ImportKind::New);
  EXPECT_EQ(plan.entries[0].name, u"new.exe");
  EXPECT_EQ(plan.entries[1].kind, ImportKind::Overwritten);
  EXPECT_EQ(plan.entries[1].name, u"Old.exe");  // the spelling it has
  EXPECT_EQ(plan.entries[2].kind, ImportKind::Deleted);
  EXPECT_EQ(plan.entries[2].name, u"Gone.exe");
  EXPECT_TRUE(seeded.api.HasKey(kHKeyLocalMachine, EntryPath("Gone.exe")));  // planning writes nothing

  const ImportApplied applied = ApplyImportPlan(seeded.api, plan.entries);
  EXPECT_TRUE(applied.AllApplied());
  EXPECT_EQ(applied.step.size(), 3u);
  EXPECT_EQ(seeded.api.SubKeyNames(kHKeyLocalMachine, kAppPaths),
            (std::vector<std::string>{"Kept.exe", "new.exe", "Old.exe"}));
  EXPECT_EQ(DataOf(seeded.api, EntryPath("new.exe"), u""), TextData(u"C:\\new.exe"));
  EXPECT_EQ(DataOf(seeded.api, EntryPath("Old.exe"), u""), TextData(u"C:\\newer.exe"));
  EXPECT_EQ(DataOf(seeded.api, EntryPath("Old.exe"), u"Path"), TextData(u"C:\\old"));  // not in the file: kept
  EXPECT_EQ(DataOf(seeded.api, EntryPath("Old.exe"), u"Extra"), (std::vector<std::uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(seeded.api.SubKeyNames(kHKeyLocalMachine, EntryPath("Old.exe")),
            (std::vector<std::string>{"Added", "Shell"}));
  EXPECT_EQ(seeded.api.OpenHandleCount(), 0u);
}

TEST(RegFileImportTest, OneUndoPutsBackEveryEntryOfTheImport) {
  Seeded seeded;
  const ImportPlan plan = Plan(seeded.api, kThreeKinds);
  ImportApplied applied = ApplyImportPlan(seeded.api, plan.entries);
  ASSERT_TRUE(applied.AllApplied());
  EXPECT_EQ(UndoChangeStep(seeded.api, applied.step), UndoOutcome::Undone);
  EXPECT_EQ(seeded.api.SubKeyNames(kHKeyLocalMachine, kAppPaths),
            (std::vector<std::string>{"Gone.exe", "Kept.exe", "Old.exe"}));
  EXPECT_EQ(seeded.api.SubKeyNames(kHKeyLocalMachine, EntryPath("Old.exe")), (std::vector<std::string>{"Shell"}));
  EXPECT_EQ(DataOf(seeded.api, EntryPath("Old.exe"), u""), TextData(u"C:\\old.exe"));
  EXPECT_FALSE(DataOf(seeded.api, EntryPath("Old.exe"), u"Extra").has_value());
  EXPECT_EQ(DataOf(seeded.api, EntryPath("Gone.exe"), u""), TextData(u"C:\\gone.exe"));
  EXPECT_EQ(seeded.api.OpenHandleCount(), 0u);
}

TEST(RegFileImportTest, DeletionsInsideAnEntryRemoveOnlyWhatTheyName) {
  Seeded seeded;
  const ImportPlan plan =
      Plan(seeded.api, u"[" + kMachine + u"\\Old.exe]\r\n\"PATH\"=-\r\n\"absent\"=-\r\n[-" + kMachine +
                           u"\\Old.exe\\shell]\r\n[-" + kMachine + u"\\nothing.exe]\r\n[" + kMachine + u"\\Kept.exe]\r\n");
  ASSERT_FALSE(plan.refusal.has_value());
  ASSERT_EQ(plan.entries.size(), 1u);  // deleting what is not there, and naming an entry alone, change nothing
  ASSERT_TRUE(ApplyImportPlan(seeded.api, plan.entries).AllApplied());
  EXPECT_FALSE(DataOf(seeded.api, EntryPath("Old.exe"), u"Path").has_value());
  EXPECT_TRUE(DataOf(seeded.api, EntryPath("Old.exe"), u"").has_value());
  EXPECT_TRUE(seeded.api.SubKeyNames(kHKeyLocalMachine, EntryPath("Old.exe")).empty());
}

TEST(RegFileImportTest, AKeyOutsideTheEntriesOfTheThreeAppPathsKeysRefusesTheWholeFile) {
  struct Case {
    std::u16string body;
    RegFileRefusal refusal;
  };
  const std::u16string first = u"[" + kMachine + u"\\ok.exe]\r\n@=\"x\"\r\n";  // lines 3 and 4
  const Case cases[] = {
      {first + u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\r\n", {RegFileProblem::OutsideAppPaths, 5}},
      {first + u"[HKEY_USERS\\.DEFAULT\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\a]\r\n",
       {RegFileProblem::OutsideAppPaths, 5}},
      {first + u"[HKEY_CURRENT_USER\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\a]\r\n",
       {RegFileProblem::OutsideAppPaths, 5}},
      {first + u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\r\n", {RegFileProblem::OutsideAppPaths, 5}},
      {first + u"[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]\r\n", {RegFileProblem::OutsideAppPaths, 5}},
      {first + u"[-" + kMachine + u"]\r\n", {RegFileProblem::AppPathsDeleted, 5}},
      {first + u"[" + kMachine + u"]\r\n\r\n\"x\"=-\r\n", {RegFileProblem::ValueOfAppPaths, 7}},
      {first + u"[" + kMachine + u"\\]\r\n", {RegFileProblem::EmptyKeyName, 5}},
      {first + u"[" + kMachine + u"\\a\\\\b]\r\n", {RegFileProblem::EmptyKeyName, 5}},
      {first + u"[" + kMachine + u"\\" + std::u16string(256, u'n') + u"]\r\n", {RegFileProblem::KeyNameTooLong, 5}},
      {first + u"junk\r\n", {RegFileProblem::Unreadable, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal.line);
    Seeded seeded;
    const ImportPlan plan = Plan(seeded.api, c.body);
    EXPECT_EQ(plan.refusal, c.refusal);
    EXPECT_TRUE(plan.entries.empty());
  }
}

TEST(RegFileImportTest, EachViewIsNamedFromItsRootInLongOrShortFormAndAnyLetterCase) {
  struct Case {
    const char16_t* path;
    AppPathsView view;
  };
  const Case cases[] = {
      {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths", AppPathsView::Machine},
      {u"hklm\\software\\microsoft\\windows\\currentversion\\app paths", AppPathsView::Machine},
      {u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths",
       AppPathsView::Machine32Bit},
      {u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths", AppPathsView::CurrentUser},
      {u"HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths", AppPathsView::CurrentUser},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path)).c_str());
    MemoryRegistryApi api;
    api.SeedKey(kHKeyLocalMachine, kAppPaths);
    api.SeedKey(kHKeyLocalMachine, "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths");
    // An App Paths header with no values, as an export of the key writes it, changes nothing.
    const ImportPlan plan = Plan(api, u"[" + std::u16string(c.path) + u"]\r\n\r\n[" + c.path + u"\\v.exe]\r\n@=\"v\"\r\n");
    ASSERT_FALSE(plan.refusal.has_value());
    ASSERT_EQ(plan.entries.size(), 1u);
    EXPECT_EQ(plan.entries[0].view, c.view);
    ImportApplied applied = ApplyImportPlan(api, plan.entries);
    ASSERT_TRUE(applied.AllApplied());
    const RegKey root = c.view == AppPathsView::CurrentUser ? kHKeyCurrentUser : kHKeyLocalMachine;
    const std::string appPaths = c.view == AppPathsView::Machine32Bit
                                     ? "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths"
                                     : kAppPaths;
    EXPECT_EQ(api.SubKeyNames(root, appPaths), std::vector<std::string>{"v.exe"});
    EXPECT_EQ(UndoChangeStep(api, applied.step), UndoOutcome::Undone);
    EXPECT_TRUE(api.SubKeyNames(root, appPaths).empty());
  }
}

TEST(RegFileImportTest, AnEntryChangedSinceThePlanIsLeftAndTheOthersAreApplied) {
  Seeded seeded;
  const ImportPlan plan = Plan(seeded.api, kThreeKinds);
  seeded.api.SeedString(kHKeyLocalMachine, EntryPath("Old.exe"), "Path", "C:\\changed");
  const ImportApplied applied = ApplyImportPlan(seeded.api, plan.entries);
  ASSERT_EQ(applied.results.size(), 3u);
  EXPECT_EQ(applied.results[0].outcome, ImportEntryOutcome::Applied);
  EXPECT_EQ(applied.results[1].outcome, ImportEntryOutcome::ChangedSince);
  EXPECT_EQ(applied.results[2].outcome, ImportEntryOutcome::Applied);
  EXPECT_EQ(applied.step.size(), 2u);
  EXPECT_EQ(DataOf(seeded.api, EntryPath("Old.exe"), u""), TextData(u"C:\\old.exe"));
}

TEST(RegFileImportTest, ARefusedWriteLeavesItsEntryAsItWas) {
  struct Case {
    const char* what;
    Kind kind;
    std::string keyPath;
  };
  const std::string entry = test::LoggedPath(EntryPath("Old.exe"));
  const Case cases[] = {
      {"a value of an overwritten entry", Kind::SetValueW, entry},
      {"a subkey it adds", Kind::CreateKeyW, entry + "\\Added"},
      {"a new entry's value", Kind::SetValueW, test::LoggedPath(EntryPath("new.exe"))},
      {"a deleted entry's key", Kind::DeleteKeyW, test::LoggedPath(EntryPath("Gone.exe"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seeded seeded;
    const ImportPlan plan = Plan(seeded.api, kThreeKinds);
    seeded.api.FailNextCall(c.kind, c.keyPath, reg::kAccessDenied);
    const ImportApplied applied = ApplyImportPlan(seeded.api, plan.entries);
    EXPECT_FALSE(applied.AllApplied());
    EXPECT_EQ(applied.step.size(), 2u);
    for (const ImportEntryResult& result : applied.results) {
      if (result.outcome == ImportEntryOutcome::Applied) continue;
      EXPECT_EQ(result.outcome, ImportEntryOutcome::Refused);
      const ImportEntry& planned = *std::find_if(plan.entries.begin(), plan.entries.end(),
                                                 [&](const ImportEntry& e) { return e.name == result.name; });
      EXPECT_EQ(EntryNow(seeded.api, planned.name), planned.before);
    }
    EXPECT_EQ(seeded.api.OpenHandleCount(), 0u);
  }
}

TEST(RegFileImportTest, AReadOnlyUserGetsNothingWritten) {
  Seeded seeded;
  const ImportPlan plan = Plan(seeded.api, kThreeKinds);
  test::GrantOnlyReading(seeded.api, kAppPaths);
  const ImportApplied applied = ApplyImportPlan(seeded.api, plan.entries);
  for (const ImportEntryResult& result : applied.results) EXPECT_EQ(result.outcome, ImportEntryOutcome::ReadOnly);
  EXPECT_TRUE(applied.step.empty());
  EXPECT_FALSE(seeded.api.HasKey(kHKeyLocalMachine, EntryPath("new.exe")));
}

}  // namespace
}  // namespace vantrell
