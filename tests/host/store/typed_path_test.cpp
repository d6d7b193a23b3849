#include "store/typed_path.h"

#include <gtest/gtest.h>

#include "platform/registry_api.h"

namespace vantrell {
namespace {

TEST(TypedPath, FullPathsNameOneFileFromEveryFolder) {
  const struct {
    const char* path;
    bool full;
  } cases[] = {
      {"C:\\Tools\\tool.exe", true},
      {"c:/Tools/tool.exe", true},
      {"\\\\server\\share\\tool.exe", true},
      {"%ProgramFiles%\\Tool\\tool.exe", true},
      {"%LOCALAPPDATA%", true},
      {"tool.exe", false},
      {"bin\\tool.exe", false},
      {"\\tool.exe", false},  // rooted, but on whichever drive is current
      {"C:tool.exe", false},  // relative to that drive's current folder
      {"C:", false},
      {"bin\\%Tool%\\tool.exe", false},  // a reference past the start leaves it relative
      {"%\\x.exe", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsFullPath(c.path), c.full) << c.path;
}

TEST(TypedPath, AFolderListIsFullWhenEachOfItsFoldersIs) {
  const struct {
    const char* folders;
    bool full;
  } cases[] = {
      {"C:\\A", true},
      {"C:\\A;\\\\server\\B;%ProgramFiles%\\C", true},
      {"C:\\A;", true},
      {"\"C:\\Program Files\\A\";C:\\B", true},
      {"C:\\A;bin", false},
      {"lib;C:\\A", false},
      {"C:\\A;\\B", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EveryFolderIsFull(c.folders), c.full) << c.folders;
}

TEST(TypedPath, OnlyQuotesAroundTheWholeTextAreRemoved) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"\"C:\\Program Files\\x.exe\"", "C:\\Program Files\\x.exe"},
      {"C:\\Program Files\\x.exe", "C:\\Program Files\\x.exe"},
      {"\"C:\\a.exe\" -x", "\"C:\\a.exe\" -x"},
      {"\"", "\""},
      {"\"\"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutSurroundingQuotes(c.typed), c.written) << c.typed;
}

TEST(TypedPath, AReferenceMakesTheTextExpandableOtherwiseItKeepsItsTextType) {
  const struct {
    const char* text;
    std::uint32_t stored;
    std::uint32_t written;
  } cases[] = {
      {"%ProgramFiles%\\x.exe", reg::kTypeNone, reg::kTypeExpandSz},
      {"%ProgramFiles%\\x.exe", reg::kTypeSz, reg::kTypeExpandSz},
      {"C:\\x.exe", reg::kTypeNone, reg::kTypeSz},
      {"C:\\x.exe", reg::kTypeSz, reg::kTypeSz},
      {"C:\\x.exe", reg::kTypeExpandSz, reg::kTypeExpandSz},
      {"C:\\x.exe", reg::kTypeDword, reg::kTypeSz},
      {"C:\\100%\\x.exe", reg::kTypeNone, reg::kTypeSz},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeForTypedText(c.text, c.stored), c.written) << c.text << " " << c.stored;
}

}  // namespace
}  // namespace vantrell
