#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "store/app_path_list.h"

namespace vantrell {

void PrintTo(const ExecutableText& executable, std::ostream* out) {
  *out << "{" << executable.text << (executable.expandable ? " | expandable" : "") << "}";
}

namespace {

using test::EntryPath;
using test::kAppPaths;

std::vector<std::uint8_t> TextData(const std::string& text) {
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return data;
}

TEST(AppPathExecutable, ReadsTheDefaultValueWithWhetherItExpands) {
  MemoryRegistryApi api;
  api.SeedString(kHKeyLocalMachine, EntryPath("plain.exe"), "", "C:\\Tools\\plain.exe");
  api.SeedValue(kHKeyLocalMachine, EntryPath("expands.exe"), "", reg::kTypeExpandSz, TextData("%TOOLS%\\e.exe"));
  api.SeedValue(kHKeyLocalMachine, EntryPath("number.exe"), "", reg::kTypeDword, {7, 0, 0, 0});
  api.SeedString(kHKeyLocalMachine, EntryPath("folder only.exe"), "Path", "C:\\Tools");
  struct Case {
    const char* name;
    std::optional<ExecutableText> read;
  } cases[] = {
      {"plain.exe", ExecutableText{"C:\\Tools\\plain.exe", false}},
      {"EXPANDS.EXE", ExecutableText{"%TOOLS%\\e.exe", true}},
      // As the fields load them: no text to name a file by.
      {"number.exe", ExecutableText{"", false}},
      {"folder only.exe", ExecutableText{"", false}},
      {"gone.exe", std::nullopt},
      // Never anything outside App Paths.
      {"..\\App Paths\\plain.exe", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAppPathExecutable(api, c.name), c.read) << c.name;
  EXPECT_EQ(api.OpenHandleCount(), 0u);
}

TEST(AppPathExecutable, ReadsTheEntryOfTheViewAsked) {
  MemoryRegistryApi api;
  api.SeedString(kHKeyLocalMachine, EntryPath("tool.exe"), "", "C:\\Machine\\tool.exe");
  api.SeedString(kHKeyCurrentUser, EntryPath("tool.exe"), "", "C:\\User\\tool.exe");
  EXPECT_EQ(ReadAppPathExecutable(api, "tool.exe", AppPathsView::Machine), (ExecutableText{"C:\\Machine\\tool.exe"}));
  EXPECT_EQ(ReadAppPathExecutable(api, "tool.exe", AppPathsView::CurrentUser), (ExecutableText{"C:\\User\\tool.exe"}));
  api.SeedString(kHKeyCurrentUser, EntryPath("user only.exe"), "", "C:\\User\\u.exe");
  EXPECT_EQ(ReadAppPathExecutable(api, "user only.exe", AppPathsView::Machine), std::nullopt);
}

}  // namespace
}  // namespace vantrell
