#include "store/missing_file_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>


namespace vantrell {
namespace {

// A machine of a few files: %ROOT% is C:\Root, %QUOTED% expands with quotes; everything
// below C:\Root is present, below \\server unknown (a network that does not answer), and every
// other path is missing. The paths asked about are recorded.
struct FakeMachine {
  FileLookup Lookup() {
    return {[](const std::string& text) {
              std::string expanded = text;
              const std::map<std::string, std::string> variables = {{"%ROOT%", "C:\\Root"},
                                                                    {"%QUOTED%", "\"C:\\Root\\q.exe\""}};
              for (const auto& [name, value] : variables) {
                for (std::size_t at = expanded.find(name); at != std::string::npos; at = expanded.find(name)) {
                  expanded.replace(at, name.size(), value);
                }
              }
              return expanded;
            },
            [this](const std::string& path) {
              asked.push_back(path);
              if (path.rfind("C:\\Root\\", 0) == 0) return FileState::Present;
              if (path.rfind("\\\\server\\", 0) == 0) return FileState::Unknown;
              return FileState::Missing;
            }};
  }
  std::vector<std::string> asked;
};

TEST(MissingFileCheckTest, ChecksTheStoredTextExpandedOnlyWhenExpandableAndUnquoted) {
  struct Case {
    const char* text;
    bool expandable;
    const char* checked;  // null: nothing is looked up
    const char* note;
  } cases[] = {
      {"C:\\Root\\a.exe", false, "C:\\Root\\a.exe", ""},
      {"C:\\Gone\\a.exe", false, "C:\\Gone\\a.exe", "File not found: C:\\Gone\\a.exe"},
      {"%ROOT%\\a.exe", true, "C:\\Root\\a.exe", ""},
      {"%ROOT%\\gone\\a.exe", true, "C:\\Root\\gone\\a.exe", ""},
      // REG_SZ text is taken as it stands: not absolute, so not checked.
      {"%ROOT%\\a.exe", false, nullptr, ""},
      {"\"C:\\Gone\\q.exe\"", false, "C:\\Gone\\q.exe", "File not found: C:\\Gone\\q.exe"},
      {"%QUOTED%", true, "C:\\Root\\q.exe", ""},
      // Only a pair of quotes at both ends is taken off.
      {"\"C:\\Gone\\q.exe", false, nullptr, ""},
      {"c:/Gone/a.exe", false, "c:/Gone/a.exe", "File not found: c:/Gone/a.exe"},
      {"\\\\server\\share\\a.exe", false, "\\\\server\\share\\a.exe", ""},
      {"\\\\other\\share\\a.exe", false, "\\\\other\\share\\a.exe", "File not found: \\\\other\\share\\a.exe"},
      {"", false, nullptr, ""},
      {"", true, nullptr, ""},
      {"notepad.exe", false, nullptr, ""},
      {"Gone\\a.exe", false, nullptr, ""},
      {"C:a.exe", false, nullptr, ""},
      {"\\Gone\\a.exe", false, nullptr, ""},
      {"%UNKNOWN%\\a.exe", true, nullptr, ""},
      {"(REG_DWORD value)", false, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeMachine machine;
    const ExecutableText executable{c.text, c.expandable};
    EXPECT_EQ(MissingFileNote(executable, machine.Lookup()), c.note);
    EXPECT_EQ(machine.asked, c.checked ? std::vector<std::string>{c.checked} : std::vector<std::string>{});
  }
}

TEST(MissingFileCheckTest, TheStatusCountsEntriesWithMissingFiles) {
  EXPECT_EQ(MissingFilesNotice(0), "");
  EXPECT_EQ(MissingFilesNotice(1), "; 1 entry points to a missing file");
  EXPECT_EQ(MissingFilesNotice(2), "; 2 entries point to missing files");
  EXPECT_EQ(MissingFilesNotice(1234), "; 1234 entries point to missing files");
}

}  // namespace
}  // namespace vantrell
