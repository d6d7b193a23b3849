#include "store/executable_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vantrell {
namespace {

// C:\Tools holds tool.exe; C:\Tools and C:\ are the only folders; %TOOLS% is C:\Tools;
// below \\server nothing can be told (a network that does not answer).
FileLookup Machine() {
  return {[](const std::string& text) {
            std::string expanded = text;
            const std::string name = "%TOOLS%";
            if (const std::size_t at = expanded.find(name); at != std::string::npos) {
              expanded.replace(at, name.size(), "C:\\Tools");
            }
            return expanded;
          },
          [](const std::string& path) {
            if (path == "C:\\Tools\\tool.exe") return FileState::Present;
            if (path.rfind("\\\\server\\", 0) == 0) return FileState::Unknown;
            return FileState::Missing;
          }};
}

bool FolderExists(const std::string& folder) {
  static const std::set<std::string> folders = {"C:\\Tools", "C:\\"};
  return folders.count(folder) > 0;
}

TEST(ExecutableFolder, ShowsThePresentFileOrSaysWhyNotNamingThePath) {
  struct Case {
    const char* text;
    bool expandable;
    const char* shown;
    const char* problem;
  } cases[] = {
      {"C:\\Tools\\tool.exe", false, "C:\\Tools\\tool.exe", ""},
      {"\"C:\\Tools\\tool.exe\"", false, "C:\\Tools\\tool.exe", ""},
      {"%TOOLS%\\tool.exe", true, "C:\\Tools\\tool.exe", ""},
      // Unknown is left to the shell, which says what it finds.
      {"\\\\server\\share\\tool.exe", false, "\\\\server\\share\\tool.exe", ""},
      {"C:\\Tools\\gone.exe", false, "", "The file C:\\Tools\\gone.exe does not exist."},
      {"C:\\gone.exe", false, "", "The file C:\\gone.exe does not exist."},
      {"%TOOLS%\\gone.exe", true, "", "The file C:\\Tools\\gone.exe does not exist."},
      {"C:\\Gone\\tool.exe", false, "", "The folder C:\\Gone does not exist."},
      {"C:\\Gone\\Deeper\\tool.exe", false, "", "The folder C:\\Gone\\Deeper does not exist."},
      // Plain text is taken as it stands, as the shell takes it.
      {"%TOOLS%\\tool.exe", false, "", "The executable path %TOOLS%\\tool.exe is not a full path: there is no folder to open."},
      {"tool.exe", false, "", "The executable path tool.exe is not a full path: there is no folder to open."},
      {"", false, "", "tool.exe names no executable file: there is no folder to open."},
  };
  for (const Case& c : cases) {
    const FileToShow found = FindFileToShow("tool.exe", {c.text, c.expandable}, Machine(), &FolderExists);
    EXPECT_EQ(found.path, c.shown) << c.text;
    EXPECT_EQ(found.problem, c.problem) << c.text;
  }
}

TEST(ExecutableFolder, TheFolderIsTheTextBeforeTheLastSeparatorADrivesRootWhole) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Tools\\tool.exe", "C:\\Tools"},
      {"C:\\tool.exe", "C:\\"},
      {"c:/Tools/tool.exe", "c:/Tools"},
      {"c:/tool.exe", "c:/"},
      {"C:\\Tools\\Sub/tool.exe", "C:\\Tools\\Sub"},
      {"\\\\server\\share\\tool.exe", "\\\\server\\share"},
      {"tool.exe", ""},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOf(path), folder) << path;
}

}  // namespace
}  // namespace vantrell
