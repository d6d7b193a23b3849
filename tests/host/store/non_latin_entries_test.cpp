// App Path entries named and filled in Cyrillic, Greek, CJK and emoji: the store's limit on
// names counts UTF-16 units as the registry does, and what it writes it reads back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/store/app_paths_seed.h"
#include "store/app_path_commands.h"
#include "store/app_path_list.h"
#include "store/app_paths.h"
#include "support/memory_registry/memory_registry.h"

namespace vantrell {
namespace {

using test::kAppPaths;
const std::string kCyrillic = "\xD0\x96";       // Ж, two bytes, one unit
const std::string kEmoji = "\xF0\x9F\x98\x80";  // 😀, four bytes, two units

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

class NonLatinEntriesTest : public ::testing::Test {
 protected:
  NonLatinEntriesTest() { api_.SeedKey(kHKeyLocalMachine, kAppPaths); }

  CreateOutcome Create(const std::string& typed, const std::string& executable, const std::string& folder) {
    return CreateAppPathEntry(api_, typed, executable, folder, [](const std::string&) {}).outcome;
  }

  MemoryRegistryApi api_;
};

TEST_F(NonLatinEntriesTest, TheNameLimitCountsUtf16UnitsNotBytes) {
  struct Case {
    std::string typed;
    CreateOutcome outcome;
  } cases[] = {
      // 251 letters and ".exe" are 255 units, whatever their bytes.
      {Repeat(kCyrillic, 200), CreateOutcome::Written},
      {Repeat(kCyrillic, 251), CreateOutcome::Written},
      {Repeat(kCyrillic, 252), CreateOutcome::NameTooLong},
      {Repeat(kEmoji, 125) + "x", CreateOutcome::Written},
      {Repeat(kEmoji, 126), CreateOutcome::NameTooLong},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Create(c.typed, "C:\\tool.exe", ""), c.outcome) << c.typed.size() << " bytes";
    EXPECT_EQ(api_.HasKey(kHKeyLocalMachine, kAppPaths + "\\" + c.typed + ".exe"),
              c.outcome == CreateOutcome::Written)
        << c.typed.size() << " bytes";
  }
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(NonLatinEntriesTest, NamesAndPathsInAnyScriptAreListedAndShownAsWritten) {
  const std::vector<AppPathRow> written = {
      {"\xD0\xB7\xD0\xB5\xD1\x82\xD0\xB0.exe", "C:\\\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B\\zeta.exe",
       true, "C:\\\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5"},
      {"\xCE\xB1\xCE\xBB\xCF\x86\xCE\xB1.exe", "D:\\\xCE\x95\xCF\x81\xCE\xB3\xCE\xB1\xCE\xBB\xCE\xB5\xCE\xAF\xCE\xB1\\a.exe",
       false, ""},
      {"\xE8\xA8\x88\xE7\xAE\x97.exe", "C:\\\xE5\xB7\xA5\xE5\x85\xB7\\\xE8\xA8\x88\xE7\xAE\x97.exe", true,
       "C:\\\xE5\xB7\xA5\xE5\x85\xB7"},
      {kEmoji + "party.exe", "C:\\" + kEmoji + "\\party.exe", true, "C:\\" + kEmoji},
  };
  for (const AppPathRow& row : written) {
    const std::string typed = row.name.substr(0, row.name.size() - 4);
    EXPECT_EQ(Create(typed, row.executable, row.dependencyFolder), CreateOutcome::Written) << row.name;
  }

  std::vector<AppPathRow> listed;
  LoadAppPathRows(api_, listed);
  ASSERT_EQ(listed.size(), written.size());
  for (const AppPathRow& row : written) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), row), listed.end()) << row.name;
    std::vector<std::string> shown;
    const auto keep = [&](const std::string& text) { shown.push_back(text); };
    ShowAppPathEntry(api_, row.name, {keep, keep, keep});
    EXPECT_EQ(shown, (std::vector<std::string>{row.name, row.executable, row.dependencyFolder}));
  }
}

}  // namespace
}  // namespace vantrell
