#include "store/app_path_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/registry.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using test::LoggedPath;
using test::Sz;
using Kind = MemoryRegistryApi::CallKind;

bool Same(const std::optional<MemoryRegistryApi::StoredValue>& value, const MemoryRegistryApi::StoredValue& expected) {
  return value && value->type == expected.type && value->data == expected.data;
}

class AppPathCommandsTest : public ::testing::Test {
 protected:
  AppPathCommandsTest() { api_.SeedKey(kHKeyLocalMachine, kAppPaths); }

  // The index the nth (0-based) call of this kind will have when the command runs again
  // on a registry seeded the same way.
  static std::size_t IndexOfCall(const std::vector<MemoryRegistryApi::Call>& calls, Kind kind, int nth) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].kind == kind && nth-- == 0) {
        return i;
      }
    }
    return calls.size();
  }

  MemoryRegistryApi api_;
};

// Runs Create with the typed name; shown receives what it hands back for the field, or
// stays "(not shown)".
CreateOutcome Create(RegistryApi& api, const std::string& typed, const std::string& executable,
                     const std::string& folder, std::string& shown) {
  shown = "(not shown)";
  return CreateAppPathEntry(api, typed, executable, folder, [&](const std::string& name) { shown = name; }).outcome;
}

TEST_F(AppPathCommandsTest, CreateWritesANewEntryUnderItsNormalisedName) {
  std::string shown;
  EXPECT_EQ(Create(api_, "my tool.exe", "C:\\Tools\\my tool.exe", "C:\\Tools", shown), CreateOutcome::Written);
  EXPECT_EQ(shown, "mytool");
  EXPECT_TRUE(Same(api_.FindValue(kHKeyLocalMachine, EntryPath("mytool.exe"), ""), Sz("C:\\Tools\\my tool.exe")));
  EXPECT_TRUE(Same(api_.FindValue(kHKeyLocalMachine, EntryPath("mytool.exe"), "Path"), Sz("C:\\Tools")));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, CreateOverwritesAnEntryAndKeepsWhatItDoesNotWrite) {
  struct Case {
    std::string folder;
    std::string pathAfter;
  };
  const Case cases[] = {{"", "C:\\Old"}, {"C:\\New", "C:\\New"}};
  for (const auto& c : cases) {
    MemoryRegistryApi api;
    api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "", "C:\\Old\\tool.exe");
    api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "Path", "C:\\Old");
    api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "Other", "kept");
    std::string shown;
    EXPECT_EQ(Create(api, "tool", "C:\\New\\tool.exe", c.folder, shown), CreateOutcome::Written);
    EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"Tool.exe"});
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), ""), Sz("C:\\New\\tool.exe")));
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Path"), Sz(c.pathAfter)));
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Other"), Sz("kept")));
  }
}

TEST_F(AppPathCommandsTest, CreateWithoutAppPathsNormalisesAndWritesNothing) {
  MemoryRegistryApi missing;
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue);
  for (MemoryRegistryApi* api : {&missing, &api_}) {
    std::string shown;
    EXPECT_EQ(Create(*api, "notepad2.exe", "C:\\n2.exe", "C:\\", shown), CreateOutcome::AppPathsUnavailable);
    EXPECT_EQ(shown, "(not shown)");
    EXPECT_EQ(api->OpenHandleCount(), 0u);
  }
  EXPECT_EQ(test::WriteCount(api_), 0u);
  EXPECT_FALSE(missing.HasKey(kHKeyLocalMachine, "SOFTWARE"));
}

TEST_F(AppPathCommandsTest, WhenAppPathsMayOnlyBeReadCreateAndDeleteStopBeforeAnyChange) {
  const std::pair<const char*, std::function<void(MemoryRegistryApi&)>> denials[] = {
      {"App Paths and every entry", [](MemoryRegistryApi& api) { test::GrantOnlyReading(api, kAppPaths); }},
      {"App Paths alone", [](MemoryRegistryApi& api) { api.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kKeyRead); }},
  };
  for (const auto& [name, deny] : denials) {
    SCOPED_TRACE(name);
    MemoryRegistryApi api;
    api.SeedString(kHKeyLocalMachine, EntryPath("tool.exe\\sub"), "", "x");
    api.SeedString(kHKeyLocalMachine, EntryPath("tool.exe"), "", "C:\\old.exe");
    deny(api);
    std::string shown;
    for (const char* typed : {"tool", "my new tool.exe"}) {
      EXPECT_EQ(Create(api, typed, "C:\\new.exe", "C:\\New", shown), CreateOutcome::ReadOnly) << typed;
      EXPECT_EQ(shown, "(not shown)") << typed;
    }
    EXPECT_EQ(DeleteAppPathEntry(api, "tool.exe").outcome, DeleteOutcome::ReadOnly);
    EXPECT_EQ(test::WriteCount(api), 0u);
    EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"tool.exe"});
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath("tool.exe"), ""), Sz("C:\\old.exe")));
    EXPECT_TRUE(api.HasKey(kHKeyLocalMachine, EntryPath("tool.exe\\sub")));
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(AppPathCommandsTest, CreateRefusesNamesNoFileCouldHaveOrTooLongForAKeyBeforeWriting) {
  struct Case {
    std::string typed;
    CreateOutcome outcome;
    std::string shown = typed;  // the refused name is still shown as normalised
  };
  const Case cases[] = {
      {"..\\..\\Run", CreateOutcome::IllegalName}, {"\\SOFTWARE\\evil", CreateOutcome::IllegalName},
      {"a/b", CreateOutcome::IllegalName},          {"new\nline", CreateOutcome::IllegalName},
      {"what?", CreateOutcome::IllegalName},        {"c:tool", CreateOutcome::IllegalName},
      // 252 characters and ".exe" pass the registry's 255; ".exe" typed in counts once.
      {std::string(252, 'n'), CreateOutcome::NameTooLong},
      {std::string(252, 'n') + ".exe", CreateOutcome::NameTooLong, std::string(252, 'n')},
      {"my tool?", CreateOutcome::IllegalName, "mytool?"},
  };
  for (const auto& c : cases) {
    std::string shown;
    EXPECT_EQ(Create(api_, c.typed, "C:\\evil.exe", "", shown), c.outcome) << c.typed;
    EXPECT_EQ(shown, c.shown) << c.typed;
  }
  EXPECT_EQ(test::WriteCount(api_), 0u);
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, CreateWritesLegalNamesUpToTheKeyNameLimit) {
  const std::string longest(251, 'n');
  // The limit applies to the name as normalised: spaces and ".exe" do not count.
  for (const std::string& typed :
       {std::string("my..tool"), std::string("x."), longest, longest + ".exe", longest + "     "}) {
    MemoryRegistryApi api;
    api.SeedKey(kHKeyLocalMachine, kAppPaths);
    std::string shown;
    EXPECT_EQ(Create(api, typed, "C:\\t.exe", "C:\\T", shown), CreateOutcome::Written) << typed;
    EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{shown + ".exe"}) << typed;
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath(shown + ".exe"), ""), Sz("C:\\t.exe"))) << typed;
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath(shown + ".exe"), "Path"), Sz("C:\\T"))) << typed;
    EXPECT_EQ(api.OpenHandleCount(), 0u);
  }
}

TEST_F(AppPathCommandsTest, CreateOverwritesTheEntryTheTypedTextNamesUnderItsOwnName) {
  struct Case {
    std::string typed;
    std::string entry;  // the one entry afterwards
  };
  const Case cases[] = {
      {"WORDPAD.EXE", "WORDPAD.EXE"},            // selected as it stands: not made "WORDPAD.EXE.exe"
      {"Adobe Reader.exe", "Adobe Reader.exe"},  // nor "AdobeReader.exe"
      {"wordpad.exe", "WORDPAD.EXE"},            // the registry ignores letter case
      {"wordpad", "WORDPAD.EXE"},                // normalised, then found
      {"Word Pad", "WORDPAD.EXE"},
  };
  for (const auto& c : cases) {
    MemoryRegistryApi api;
    const std::string existing = c.entry == "Adobe Reader.exe" ? c.entry : "WORDPAD.EXE";
    api.SeedString(kHKeyLocalMachine, EntryPath(existing), "", "C:\\old.exe");
    std::string shown;
    EXPECT_EQ(Create(api, c.typed, "C:\\new.exe", "", shown), CreateOutcome::Written) << c.typed;
    EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{c.entry}) << c.typed;
    EXPECT_TRUE(Same(api.FindValue(kHKeyLocalMachine, EntryPath(c.entry), ""), Sz("C:\\new.exe"))) << c.typed;
  }
}

TEST_F(AppPathCommandsTest, CreateRefusesANameThatNormalisesToNothing) {
  for (const char* typed : {"   ", ".exe", " .EXE ", ".exe.EXE"}) {
    std::string shown;
    EXPECT_EQ(Create(api_, typed, "C:\\x.exe", "C:\\X", shown), CreateOutcome::NameMissing) << typed;
    EXPECT_EQ(shown, "") << typed;
  }
  EXPECT_EQ(test::WriteCount(api_), 0u);
  EXPECT_TRUE(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths).empty());
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, OverwriteKeepsEachTextValuesTypeAndNewValuesArePlainText) {
  struct Case {
    std::uint32_t executableBefore;  // REG_NONE: no such value
    std::uint32_t folderBefore;
    std::uint32_t executableAfter;
    std::uint32_t folderAfter;
  };
  const Case cases[] = {
      {reg::kTypeExpandSz, reg::kTypeExpandSz, reg::kTypeExpandSz, reg::kTypeExpandSz},
      {reg::kTypeSz, reg::kTypeExpandSz, reg::kTypeSz, reg::kTypeExpandSz},
      {reg::kTypeExpandSz, reg::kTypeNone, reg::kTypeExpandSz, reg::kTypeSz},
      {reg::kTypeDword, reg::kTypeBinary, reg::kTypeSz, reg::kTypeSz},  // not text: replaced by text
  };
  const auto seed = [](MemoryRegistryApi& api, const char* name, std::uint32_t type) {
    if (type == reg::kTypeNone) return;
    const std::string text = "C:\\Old";
    std::vector<std::uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    if (!IsTextType(type)) data = {1, 0, 0, 0};
    api.SeedValue(kHKeyLocalMachine, EntryPath("app.exe"), name, type, data);
  };
  for (const auto& c : cases) {
    MemoryRegistryApi api;
    api.SeedKey(kHKeyLocalMachine, EntryPath("app.exe"));
    seed(api, "", c.executableBefore);
    seed(api, "Path", c.folderBefore);
    std::string shown;
    ASSERT_EQ(Create(api, "app.exe", "C:\\App\\app.exe", "C:\\App", shown),
              CreateOutcome::Written);
    const auto executable = api.FindValue(kHKeyLocalMachine, EntryPath("app.exe"), "");
    const auto folder = api.FindValue(kHKeyLocalMachine, EntryPath("app.exe"), "Path");
    ASSERT_TRUE(executable && folder);
    EXPECT_EQ(executable->type, c.executableAfter) << c.executableBefore;
    EXPECT_EQ(folder->type, c.folderAfter) << c.folderBefore;
    const std::string text = "C:\\App\\app.exe";
    EXPECT_EQ(executable->data, std::vector<std::uint8_t>(text.c_str(), text.c_str() + text.size() + 1));
  }
}

TEST_F(AppPathCommandsTest, ACreateThatFailsRaisesTheRegistryMessageAndLeavesTheEntryAsItWas) {
  struct Case {
    Kind kind;
    int nth;
    const char* message;
  };
  const Case cases[] = {
      {Kind::CreateKey, 0, "Failed to create key notepad2.exe"},
      // The new key then cannot be opened: App Paths is still the current key, so no write.
      {Kind::CreateKey, 1, "Failed to create key notepad2.exe"},
      {Kind::SetValue, 0, "Failed to set data for ''"},
      // The default value written before it is taken back.
      {Kind::SetValue, 1, "Failed to set data for 'Path'"},
  };
  const std::pair<const char*, std::function<void(MemoryRegistryApi&)>> seeds[] = {
      {"new entry", [](MemoryRegistryApi& api) { api.SeedKey(kHKeyLocalMachine, kAppPaths); }},
      {"overwrite", [](MemoryRegistryApi& api) {
         api.SeedValue(kHKeyLocalMachine, EntryPath("notepad2.exe"), "", reg::kTypeExpandSz, Sz("%OLD%").data);
         api.SeedString(kHKeyLocalMachine, EntryPath("notepad2.exe"), "Other", "kept");
       }},
  };
  for (const auto& [seedName, seed] : seeds) {
    MemoryRegistryApi dryRun;
    seed(dryRun);
    std::string shown;
    Create(dryRun, "notepad2", "C:\\n2.exe", "C:\\N2", shown);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(seedName) + ": " + c.message);
      MemoryRegistryApi api;
      seed(api);
      MemoryRegistryApi untouched;
      seed(untouched);
      api.FailCallAt(IndexOfCall(dryRun.Calls(), c.kind, c.nth), reg::kAccessDenied);
      try {
        Create(api, "notepad2", "C:\\n2.exe", "C:\\N2", shown);
        ADD_FAILURE() << "nothing raised";
      } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), c.message);
      }
      // Shown before the first write, so also when that write fails.
      EXPECT_EQ(shown, "notepad2");
      EXPECT_EQ(api.SubKeyNames(kHKeyLocalMachine, kAppPaths), untouched.SubKeyNames(kHKeyLocalMachine, kAppPaths));
      for (const char* value : {"", "Path", "Other"}) {
        const auto now = api.FindValue(kHKeyLocalMachine, EntryPath("notepad2.exe"), value);
        const auto before = untouched.FindValue(kHKeyLocalMachine, EntryPath("notepad2.exe"), value);
        EXPECT_EQ(now.has_value(), before.has_value()) << value;
        if (now && before) {
          EXPECT_TRUE(Same(now, *before)) << value;
        }
      }
      EXPECT_FALSE(api.FindValue(kHKeyLocalMachine, kAppPaths, "").has_value());
      EXPECT_EQ(api.OpenHandleCount(), 0u);
    }
  }
}

TEST_F(AppPathCommandsTest, DeleteRemovesTheWholeEntryAndNothingElse) {
  api_.SeedString(kHKeyLocalMachine, EntryPath("nested.exe\\a\\b"), "v", "x");
  api_.SeedString(kHKeyLocalMachine, EntryPath("nested.exe"), "", "C:\\n.exe");
  api_.SeedKey(kHKeyLocalMachine, EntryPath("nested.exe.bak"));
  EXPECT_EQ(DeleteAppPathEntry(api_, "nested.exe").outcome, DeleteOutcome::Deleted);
  EXPECT_EQ(api_.SubKeyNames(kHKeyLocalMachine, kAppPaths), std::vector<std::string>{"nested.exe.bak"});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, DeleteFindsNothingOutsideAppPaths) {
  api_.SeedKey(kHKeyLocalMachine, "notepad.exe");  // directly below the root: not an entry
  EXPECT_EQ(DeleteAppPathEntry(api_, "notepad.exe").outcome, DeleteOutcome::NotFound);

  // App Paths cannot be opened: a relative name must not be looked up below the root.
  api_.SeedKey(kHKeyLocalMachine, EntryPath("notepad.exe"));
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, reg::kStandardRightsRead | reg::kKeyQueryValue);
  EXPECT_EQ(DeleteAppPathEntry(api_, "notepad.exe").outcome, DeleteOutcome::NotFound);

  for (const char* caption : {"", "\\notepad.exe", "..\\..\\..\\..\\..\\notepad.exe"}) {
    EXPECT_EQ(DeleteAppPathEntry(api_, caption).outcome, DeleteOutcome::NotFound) << caption;
  }
  EXPECT_EQ(test::WriteCount(api_), 0u);
  EXPECT_TRUE(api_.HasKey(kHKeyLocalMachine, "notepad.exe"));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(AppPathCommandsTest, DeleteReportsAnEntryThatCouldNotBeRemoved) {
  api_.SeedKey(kHKeyLocalMachine, EntryPath("guarded.exe\\child"));
  api_.DenyAccess(kHKeyLocalMachine, EntryPath("guarded.exe"), reg::kKeyAllAccess & ~reg::kDelete);
  EXPECT_EQ(DeleteAppPathEntry(api_, "guarded.exe").outcome, DeleteOutcome::DeleteFailed);
  EXPECT_TRUE(api_.HasKey(kHKeyLocalMachine, EntryPath("guarded.exe")));
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
