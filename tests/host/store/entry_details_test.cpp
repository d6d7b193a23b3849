// An entry's details: read whole for reading only, and the shell's values the user edited written
// back all or nothing, as one change that Ctrl+Z undoes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "registry_log_checks.h"
#include "store/entry_change.h"
#include "store/entry_details.h"
#include "store/shell_values.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using Bytes = std::vector<std::uint8_t>;
using Kind = MemoryRegistryApi::CallKind;

Bytes Utf16Z(const std::u16string& text) {
  Bytes bytes;
  for (char16_t unit : text + u'\0') {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

constexpr char kBrowserClsid[] = "{0002DF01-0000-0000-C000-000000000046}";

// An entry with a default value, an expandable "Path", a binary value and nested subkeys.
void SeedTool(MemoryRegistryApi& api) {
  api.SeedKey(kHKeyLocalMachine, kAppPaths);
  api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "", "C:\\tool.exe");
  api.SeedValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "Path", reg::kTypeExpandSz, {'%', 'T', '%', 0});
  api.SeedValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "blob", reg::kTypeBinary, {0, 1, 2});
  api.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe\\Shell\\open"), "", "x");
}

class EntryDetailsTest : public ::testing::Test {
 protected:
  EntryDetailsTest() { SeedTool(api_); }

  EntryDetails Read(const std::string& caption = "Tool.exe") {
    EntryDetails details = ReadEntryDetails(api_, caption);
    EXPECT_EQ(api_.OpenHandleCount(), 0u);
    return details;
  }

  std::optional<MemoryRegistryApi::StoredValue> Value(const std::string& name) const {
    return api_.FindValue(kHKeyLocalMachine, EntryPath("Tool.exe"), name);
  }

  MemoryRegistryApi api_;
};

TEST_F(EntryDetailsTest, ReadsEveryValueWithItsTypeAndEverySubkeyUnderTheStoredName) {
  const EntryDetails details = Read("TOOL.EXE");
  ASSERT_EQ(details.result, DetailsRead::Read);
  EXPECT_FALSE(details.readOnly);
  EXPECT_EQ(details.entry.name, u"Tool.exe");
  ASSERT_EQ(details.entry.values.size(), 3u);
  const ValueSnapshot* path = FindValue(details.entry, u"path");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->type, reg::kTypeExpandSz);
  EXPECT_EQ(path->data, Utf16Z(u"%T%"));
  ASSERT_EQ(details.entry.subKeys.size(), 1u);
  EXPECT_EQ(details.entry.subKeys[0].name, u"Shell");
  ASSERT_EQ(details.entry.subKeys[0].subKeys.size(), 1u);
  EXPECT_EQ(details.entry.subKeys[0].subKeys[0].name, u"open");
  for (const auto& call : api_.Calls()) EXPECT_FALSE(MemoryRegistryApi::IsWrite(call.kind));
}

TEST_F(EntryDetailsTest, SaysWhyAnEntryCannotBeShown) {
  EXPECT_EQ(Read("missing.exe").result, DetailsRead::NotFound);
  EXPECT_EQ(Read("Tool.exe\\Shell").result, DetailsRead::NotFound);
  EXPECT_EQ(Read("").result, DetailsRead::NotFound);
  EXPECT_EQ(ReadEntryDetails(api_, "Tool.exe", AppPathsView::Machine, {2, kSnapshotMaxBytes}).result,
            DetailsRead::TooLarge);
  api_.FailNextCall(Kind::EnumValueW, test::LoggedPath(EntryPath("Tool.exe")), reg::kAccessDenied);
  EXPECT_EQ(Read().result, DetailsRead::Unreadable);
}

TEST_F(EntryDetailsTest, AReadOnlyUserReadsTheEntryAndWritesNothing) {
  test::GrantOnlyReading(api_, kAppPaths);
  const EntryDetails details = Read();
  ASSERT_EQ(details.result, DetailsRead::Read);
  EXPECT_TRUE(details.readOnly);
  ShellValues wanted = ShellValuesOf(details.entry);
  wanted.useUrl = true;
  EXPECT_EQ(WriteEntryDetails(api_, details, ShellValuesOf(details.entry), wanted).outcome, DetailsOutcome::ReadOnly);
  EXPECT_FALSE(Value("UseUrl"));
}

TEST_F(EntryDetailsTest, WritesOnlyWhatChangedWithTheShellsTypes) {
  const EntryDetails details = Read();
  const ShellValues shown = ShellValuesOf(details.entry);
  ShellValues wanted = shown;
  wanted.useUrl = true;
  wanted.supportedProtocols = "http,https";
  wanted.dropTarget = kBrowserClsid;
  const std::size_t callsBefore = api_.Calls().size();
  DetailsWrite written = WriteEntryDetails(api_, details, shown, wanted);
  ASSERT_EQ(written.outcome, DetailsOutcome::Written);
  EXPECT_EQ(Value("UseUrl")->type, reg::kTypeDword);
  EXPECT_EQ(Value("UseUrl")->data, (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(Value("SupportedProtocols")->type, reg::kTypeSz);
  EXPECT_EQ(Value("SupportedProtocols")->data, Bytes(std::begin("http,https"), std::end("http,https")));
  EXPECT_EQ(Value("DropTarget")->type, reg::kTypeSz);
  EXPECT_FALSE(Value("DontUseDesktopChangeRouter"));
  std::size_t writes = 0;
  for (std::size_t i = callsBefore; i < api_.Calls().size(); ++i) writes += MemoryRegistryApi::IsWrite(api_.Calls()[i].kind);
  EXPECT_EQ(writes, 3u);
  EXPECT_EQ(api_.OpenHandleCount(), 0u);

  // Held whole as an overwrite: Ctrl+Z puts back exactly the entry read.
  ASSERT_TRUE(written.change);
  EXPECT_EQ(written.change->kind, ChangeKind::Overwritten);
  EXPECT_EQ(written.change->name, u"Tool.exe");
  EXPECT_EQ(written.change->before, details.entry);
  ASSERT_EQ(UndoEntryChange(api_, *written.change), UndoOutcome::Undone);
  EXPECT_EQ(Read().entry, details.entry);
}

TEST_F(EntryDetailsTest, TurningAFlagOffRemovesItAndClearingATextRemovesIt) {
  api_.SeedValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "UseUrl", reg::kTypeDword, {1, 0, 0, 0});
  api_.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "SupportedProtocols", "ftp");
  const EntryDetails details = Read();
  const ShellValues shown = ShellValuesOf(details.entry);
  EXPECT_TRUE(shown.useUrl);
  EXPECT_EQ(shown.supportedProtocols, "ftp");
  ShellValues wanted = shown;
  wanted.useUrl = false;
  wanted.supportedProtocols.clear();
  ASSERT_EQ(WriteEntryDetails(api_, details, shown, wanted).outcome, DetailsOutcome::Written);
  EXPECT_FALSE(Value("UseUrl"));
  EXPECT_FALSE(Value("SupportedProtocols"));
  EXPECT_TRUE(Value("blob"));
}

TEST_F(EntryDetailsTest, OddValuesStayAsTheyAreUntilTheUserChangesThem) {
  const struct {
    const char* what;
    std::uint32_t type;
    Bytes data;
    bool shownOn;
  } kCases[] = {
      {"a flag of another number", reg::kTypeDword, {2, 0, 0, 0}, true},
      {"a flag of zero", reg::kTypeDword, {0, 0, 0, 0}, false},
      {"a flag as text", reg::kTypeSz, {'1', 0}, false},
      {"a flag too short", reg::kTypeDword, {1}, false},
  };
  for (const auto& c : kCases) {
    api_.SeedValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "UseUrl", c.type, c.data);
    api_.SeedValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "DropTarget", reg::kTypeSz, {'b', 'a', 'd', 0});
    const EntryDetails details = Read();
    const ShellValues shown = ShellValuesOf(details.entry);
    EXPECT_EQ(shown.useUrl, c.shownOn) << c.what;
    ShellValues wanted = shown;
    wanted.supportedProtocols = c.what;  // changes another value: the odd ones are left, the bad one too
    ASSERT_EQ(WriteEntryDetails(api_, details, shown, wanted).outcome, DetailsOutcome::Written) << c.what;
    EXPECT_EQ(Value("UseUrl")->type, c.type) << c.what;
    EXPECT_EQ(Value("UseUrl")->data, c.data) << c.what;
    EXPECT_EQ(Value("DropTarget")->data, (Bytes{'b', 'a', 'd', 0})) << c.what;
    // Toggled there and back is no change at all.
    wanted = shown;
    wanted.useUrl = !shown.useUrl;
    wanted.useUrl = shown.useUrl;
    EXPECT_EQ(WriteEntryDetails(api_, Read(), shown, wanted).outcome, DetailsOutcome::NothingChanged) << c.what;
  }
}

TEST_F(EntryDetailsTest, AnExpandableTextStaysExpandableAndKeepsItsSpelling) {
  api_.SeedValue(kHKeyLocalMachine, EntryPath("Tool.exe"), "supportedprotocols", reg::kTypeExpandSz, {'a', 0});
  const EntryDetails details = Read();
  ShellValues wanted = ShellValuesOf(details.entry);
  wanted.supportedProtocols = "%P%";
  ASSERT_EQ(WriteEntryDetails(api_, details, ShellValuesOf(details.entry), wanted).outcome, DetailsOutcome::Written);
  const EntryDetails after = Read();
  const ValueSnapshot* value = FindValue(after.entry, kSupportedProtocolsName);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->name, u"supportedprotocols");
  EXPECT_EQ(value->type, reg::kTypeExpandSz);
  EXPECT_EQ(value->data, Utf16Z(u"%P%"));
}

TEST_F(EntryDetailsTest, RefusesWhatTheUserGotWrongAndWritesNothing) {
  const struct {
    const char* what;
    std::string dropTarget;
    std::string protocols;
    ShellValuesCheck check;
  } kCases[] = {
      {"a drop target without braces", "0002DF01-0000-0000-C000-000000000046", "", ShellValuesCheck::DropTargetNotAClsid},
      {"a drop target of words", "Explorer", "", ShellValuesCheck::DropTargetNotAClsid},
      {"protocols past their bound", "", std::string(kMaxSupportedProtocolsLength + 1, 'h'),
       ShellValuesCheck::ProtocolsTooLong},
  };
  for (const auto& c : kCases) {
    const EntryDetails details = Read();
    const ShellValues shown = ShellValuesOf(details.entry);
    ShellValues wanted = shown;
    wanted.useUrl = true;
    wanted.dropTarget = c.dropTarget;
    wanted.supportedProtocols = c.protocols;
    const std::size_t callsBefore = api_.Calls().size();
    const DetailsWrite refused = WriteEntryDetails(api_, details, shown, wanted);
    EXPECT_EQ(refused.outcome, DetailsOutcome::Invalid) << c.what;
    EXPECT_EQ(refused.check, c.check) << c.what;
    EXPECT_EQ(api_.Calls().size(), callsBefore) << c.what;
  }
  ShellValues longest;
  longest.supportedProtocols = std::string(kMaxSupportedProtocolsLength, 'h');
  EXPECT_EQ(CheckShellValues({}, longest), ShellValuesCheck::Valid);
}

TEST_F(EntryDetailsTest, WhatAnotherProgramChangedSinceIsNotOverwritten) {
  const EntryDetails details = Read();
  ShellValues wanted = ShellValuesOf(details.entry);
  wanted.useUrl = true;
  api_.SeedString(kHKeyLocalMachine, EntryPath("Tool.exe"), "Path", "C:\\elsewhere");
  EXPECT_EQ(WriteEntryDetails(api_, details, ShellValuesOf(details.entry), wanted).outcome,
            DetailsOutcome::ChangedSince);
  EXPECT_FALSE(Value("UseUrl"));
}

TEST(EntryDetailsFaults, AFailingCallLeavesTheEntryAsItWasOrWrittenWhole) {
  MemoryRegistryApi clean;
  SeedTool(clean);
  const EntryDetails details = ReadEntryDetails(clean, "Tool.exe");
  const ShellValues shown = ShellValuesOf(details.entry);
  ShellValues wanted = shown;
  wanted.useUrl = true;
  wanted.dontUseDesktopChangeRouter = true;
  wanted.supportedProtocols = "http";
  const KeySnapshot changed = WithShellValues(details.entry, shown, wanted);
  const std::size_t first = clean.Calls().size();
  ASSERT_EQ(WriteEntryDetails(clean, details, shown, wanted).outcome, DetailsOutcome::Written);
  const auto calls = clean.Calls();
  for (std::size_t index = first; index < calls.size(); ++index) {
    if (calls[index].kind == Kind::CloseKey) continue;
    for (RegStatus status : {reg::kFileNotFound, reg::kAccessDenied}) {
      MemoryRegistryApi api;
      SeedTool(api);
      ASSERT_EQ(ReadEntryDetails(api, "Tool.exe").entry, details.entry);
      api.FailCallAt(index, status);
      const DetailsWrite result = WriteEntryDetails(api, details, shown, wanted);
      const std::string context = "call " + std::to_string(index) + " failing with " + std::to_string(status);
      EXPECT_NE(result.outcome, DetailsOutcome::Partial) << context;
      EXPECT_EQ(ReadEntryDetails(api, "Tool.exe").entry, result.outcome == DetailsOutcome::Written ? changed : details.entry)
          << context;
      EXPECT_EQ(api.OpenHandleCount(), 0u) << context;
      test::ExpectContained(api, test::LoggedPath(kAppPaths), test::LoggedPath(EntryPath("Tool.exe")), context);
    }
  }
}

}  // namespace
}  // namespace vantrell
