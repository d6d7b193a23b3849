// Create with typed texts: which values it writes, of which type, which it leaves byte for
// byte, and when a cleared folder removes "Path".
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "store/app_path_commands.h"
#include "store/entry_change.h"
#include "store/registry.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::LoggedPath;
using Stored = MemoryRegistryApi::StoredValue;
using Kind = MemoryRegistryApi::CallKind;

// Text bytes as the ANSI calls store them, with `tail` after the NUL: a value rewritten from
// its text alone would lose the tail.
Stored Text(std::uint32_t type, const std::string& text, const std::string& tail = "") {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  data.insert(data.end(), tail.begin(), tail.end());
  return {type, data};
}

const Stored kDword{reg::kTypeDword, {7, 0, 0, 0}};

class TypedValueCreateTest : public ::testing::Test {
 protected:
  // A fresh registry for the next case of a table.
  void Reset() { registry_ = std::make_unique<MemoryRegistryApi>(); }
  MemoryRegistryApi& Api() const { return *registry_; }
  void Seed(const char* valueName, const std::optional<Stored>& value) {
    Api().SeedKey(kHKeyLocalMachine, EntryPath("tool.exe"));
    if (value) Api().SeedValue(kHKeyLocalMachine, EntryPath("tool.exe"), valueName, value->type, value->data);
  }
  CreateResult Create(const std::string& executable, const std::string& folder, const CreateChecks& checks = {}) {
    return CreateAppPathEntry(Api(), "tool.exe", executable, folder, [](const std::string&) {}, AppPathsView::Machine,
                              checks);
  }
  std::optional<Stored> Value(const char* valueName) const {
    return Api().FindValue(kHKeyLocalMachine, EntryPath("tool.exe"), valueName);
  }
  std::size_t Writes() const {
    std::size_t writes = 0;
    for (const auto& call : Api().Calls()) writes += MemoryRegistryApi::IsWrite(call.kind) ? 1 : 0;
    return writes;
  }

  std::unique_ptr<MemoryRegistryApi> registry_ = std::make_unique<MemoryRegistryApi>();
};

TEST_F(TypedValueCreateTest, TheExecutableIsWrittenOfTheTypeItsTextCallsForOrLeftAsStored) {
  const struct {
    const char* what;
    std::optional<Stored> before;
    const char* typed;
    Stored after;
  } cases[] = {
      {"new, with a reference", std::nullopt, "%ProgramFiles%\\Tool\\tool.exe",
       Text(reg::kTypeExpandSz, "%ProgramFiles%\\Tool\\tool.exe")},
      {"new, plain", std::nullopt, "C:\\Tool\\tool.exe", Text(reg::kTypeSz, "C:\\Tool\\tool.exe")},
      {"plain text given a reference", Text(reg::kTypeSz, "C:\\old.exe"), "%SystemRoot%\\tool.exe",
       Text(reg::kTypeExpandSz, "%SystemRoot%\\tool.exe")},
      {"expandable changed without one", Text(reg::kTypeExpandSz, "C:\\old.exe"), "C:\\new.exe",
       Text(reg::kTypeExpandSz, "C:\\new.exe")},
      {"expandable left as stored", Text(reg::kTypeExpandSz, "C:\\same.exe", "tail"), "C:\\same.exe",
       Text(reg::kTypeExpandSz, "C:\\same.exe", "tail")},
      {"plain text with a reference left as stored", Text(reg::kTypeSz, "%X%\\same.exe", "tail"), "%X%\\same.exe",
       Text(reg::kTypeSz, "%X%\\same.exe", "tail")},
      {"quotes around the stored text", Text(reg::kTypeSz, "C:\\same.exe", "tail"), "\"C:\\same.exe\"",
       Text(reg::kTypeSz, "C:\\same.exe", "tail")},
      {"quotes removed", Text(reg::kTypeSz, "C:\\old.exe"), "\"C:\\Program Files\\x.exe\"",
       Text(reg::kTypeSz, "C:\\Program Files\\x.exe")},
      {"quoted text stored as it was", Text(reg::kTypeSz, "\"C:\\a b.exe\"", "tail"), "\"C:\\a b.exe\"",
       Text(reg::kTypeSz, "\"C:\\a b.exe\"", "tail")},
      {"not text", kDword, "C:\\tool.exe", Text(reg::kTypeSz, "C:\\tool.exe")},
      {"a UNC path", std::nullopt, "\\\\server\\share\\tool.exe", Text(reg::kTypeSz, "\\\\server\\share\\tool.exe")},
  };
  for (const auto& c : cases) {
    Reset();
    Api().SeedKey(kHKeyLocalMachine, test::kAppPaths);
    if (c.before) Seed("", c.before);
    ASSERT_EQ(Create(c.typed, "").outcome, CreateOutcome::Written) << c.what;
    const std::optional<Stored> after = Value("");
    ASSERT_TRUE(after) << c.what;
    EXPECT_EQ(after->type, c.after.type) << c.what;
    EXPECT_EQ(after->data, c.after.data) << c.what;
  }
}

TEST_F(TypedValueCreateTest, AnEntryLeftAsItIsShownIsNotWrittenAtAll) {
  Seed("", Text(reg::kTypeExpandSz, "C:\\Tool\\tool.exe"));
  Seed("Path", Text(reg::kTypeExpandSz, "C:\\Tool"));
  const CreateResult result = Create("C:\\Tool\\tool.exe", "C:\\Tool", {"C:\\Tool", {}});
  ASSERT_EQ(result.outcome, CreateOutcome::Written);
  // Nothing for Ctrl+Z to take back: an undo would skip the user's change before it.
  EXPECT_FALSE(result.change);
  // Only the key's own create (which opens it) counts as a write.
  for (const auto& call : Api().Calls()) {
    EXPECT_FALSE(call.kind == Kind::SetValue || call.kind == Kind::SetValueW || call.kind == Kind::DeleteValueW)
        << call.keyPath;
  }
}

TEST_F(TypedValueCreateTest, AChangedPathThatIsNotFullIsRefusedBeforeAnythingIsWritten) {
  const struct {
    const char* what;
    std::optional<Stored> before;
    const char* executable;
    const char* folder;
    CreateOutcome outcome;
  } cases[] = {
      {"relative executable", std::nullopt, "tool.exe", "", CreateOutcome::ExecutableNotFull},
      {"rooted without a drive", std::nullopt, "\\tool.exe", "", CreateOutcome::ExecutableNotFull},
      {"quoted relative", std::nullopt, "\"bin\\tool.exe\"", "", CreateOutcome::ExecutableNotFull},
      {"one relative folder of two", std::nullopt, "C:\\tool.exe", "C:\\A;lib", CreateOutcome::FolderNotFull},
      {"changed to a relative one", Text(reg::kTypeSz, "C:\\tool.exe"), "tool.exe", "",
       CreateOutcome::ExecutableNotFull},
      {"relative as stored", Text(reg::kTypeSz, "tool.exe"), "tool.exe", "C:\\Lib", CreateOutcome::Written},
  };
  for (const auto& c : cases) {
    Reset();
    Api().SeedKey(kHKeyLocalMachine, test::kAppPaths);
    if (c.before) Seed("", c.before);
    const std::size_t writesBefore = Writes();
    EXPECT_EQ(Create(c.executable, c.folder).outcome, c.outcome) << c.what;
    if (c.outcome != CreateOutcome::Written) {
      EXPECT_EQ(Writes(), writesBefore) << c.what;
    } else {
      EXPECT_EQ(Value("")->data, c.before->data) << c.what;
      EXPECT_EQ(Value("Path")->data, Text(reg::kTypeSz, c.folder).data) << c.what;
    }
  }
}

TEST_F(TypedValueCreateTest, AClearedFolderRemovesPathOnlyWhenTheFieldShowedWhatItHolds) {
  const struct {
    const char* what;
    std::optional<Stored> before;
    std::optional<std::string> shown;
    bool removed;
  } cases[] = {
      {"shown and cleared", Text(reg::kTypeSz, "C:\\T"), "C:\\T", true},
      {"expandable, shown and cleared", Text(reg::kTypeExpandSz, "%P%\\T"), "%P%\\T", true},
      {"never shown", Text(reg::kTypeSz, "C:\\T"), std::nullopt, false},
      {"shown empty", Text(reg::kTypeSz, ""), "", false},
      {"changed by another program since", Text(reg::kTypeSz, "C:\\Other"), "C:\\T", false},
      {"not text", kDword, "C:\\T", false},
  };
  for (const auto& c : cases) {
    Reset();
    Seed("", Text(reg::kTypeSz, "C:\\tool.exe"));
    Seed("Path", c.before);
    ASSERT_EQ(Create("C:\\tool.exe", "", {c.shown, {}}).outcome, CreateOutcome::Written) << c.what;
    const std::optional<Stored> after = Value("Path");
    EXPECT_EQ(!after.has_value(), c.removed) << c.what;
    if (after) {
      EXPECT_EQ(after->data, c.before->data) << c.what;
    }
  }
}

TEST_F(TypedValueCreateTest, ARemovedPathComesBackWithTheUndoOfItsCreate) {
  Seed("", Text(reg::kTypeSz, "C:\\tool.exe"));
  Seed("Path", Text(reg::kTypeExpandSz, "%P%\\T", "tail"));
  const CreateResult result = Create("C:\\tool.exe", "", {"%P%\\T", {}});
  ASSERT_EQ(result.outcome, CreateOutcome::Written);
  ASSERT_FALSE(Value("Path"));
  ASSERT_TRUE(result.change);
  EXPECT_EQ(UndoEntryChange(Api(), *result.change), UndoOutcome::Undone);
  const std::optional<Stored> back = Value("Path");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->type, reg::kTypeExpandSz);
  EXPECT_EQ(back->data, Text(reg::kTypeExpandSz, "%P%\\T", "tail").data);
}

TEST_F(TypedValueCreateTest, ARemovalTheRegistryRefusesLeavesTheEntryAsItWas) {
  Seed("", Text(reg::kTypeSz, "C:\\old.exe"));
  Seed("Path", Text(reg::kTypeSz, "C:\\T"));
  Api().FailNextCall(Kind::DeleteValueW, LoggedPath(EntryPath("tool.exe")), reg::kAccessDenied);
  EXPECT_THROW(Create("C:\\new.exe", "", {"C:\\T", {}}), ERegistryException);
  EXPECT_EQ(Value("")->data, Text(reg::kTypeSz, "C:\\old.exe").data);
  EXPECT_EQ(Value("Path")->data, Text(reg::kTypeSz, "C:\\T").data);
  EXPECT_EQ(Api().OpenHandleCount(), 0u);
}

TEST_F(TypedValueCreateTest, OnlyAnExecutableToBeWrittenIsConfirmedAndARefusalWritesNothing) {
  const struct {
    const char* what;
    std::optional<Stored> before;
    const char* typed;
    bool confirm;
    std::optional<std::string> asked;  // none: not asked
    CreateOutcome outcome;
  } cases[] = {
      {"new, confirmed", std::nullopt, "\"C:\\new.exe\"", true, "C:\\new.exe", CreateOutcome::Written},
      {"new, refused", std::nullopt, "C:\\new.exe", false, "C:\\new.exe", CreateOutcome::Cancelled},
      {"changed, refused", Text(reg::kTypeSz, "C:\\old.exe"), "C:\\new.exe", false, "C:\\new.exe",
       CreateOutcome::Cancelled},
      {"as stored", Text(reg::kTypeSz, "C:\\old.exe"), "C:\\old.exe", false, std::nullopt, CreateOutcome::Written},
  };
  for (const auto& c : cases) {
    Reset();
    Api().SeedKey(kHKeyLocalMachine, test::kAppPaths);
    if (c.before) Seed("", c.before);
    std::optional<std::string> asked;
    const CreateChecks checks{std::nullopt, [&](const std::string& executable) {
                                asked = executable;
                                return c.confirm;
                              }};
    const std::size_t writesBefore = Writes();
    EXPECT_EQ(Create(c.typed, "C:\\Folder", checks).outcome, c.outcome) << c.what;
    EXPECT_EQ(asked, c.asked) << c.what;
    if (c.outcome == CreateOutcome::Cancelled) {
      EXPECT_EQ(Writes(), writesBefore) << c.what;
      EXPECT_EQ(Api().HasKey(kHKeyLocalMachine, EntryPath("tool.exe")), c.before.has_value()) << c.what;
    }
    EXPECT_EQ(Api().OpenHandleCount(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace vantrell
