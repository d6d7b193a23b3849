#include "controls/directory_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vantrell {
namespace {

const std::set<std::string> kExistingDirectories = {"C:\\Tools", "C:\\Tools\\", "C:\\", "D:\\Last"};

bool Exists(const std::string& path) { return kExistingDirectories.count(path) != 0; }

TEST(DirectoryRules, BrowseStartFolder) {
  struct Case {
    const char* name;
    std::string text;
    std::string initialDir;
    bool noChangeDir;
    DirectoryBrowseStart expected;
  };
  const Case cases[] = {
      {"empty field, nothing remembered", "", "", false, {"", false}},
      {"existing folder becomes the working directory", "C:\\Tools", "D:\\Last", false,
       {"C:\\Tools", true}},
      {"NoChangeDir only pre-selects", "C:\\Tools", "", true, {"C:\\Tools", false}},
      {"trailing separator accepted as it stands", "C:\\Tools\\", "", false, {"C:\\Tools\\", true}},
      {"empty field starts at InitialDir", "", "D:\\Last", false, {"D:\\Last", true}},
      {"missing folder: nothing pre-selected", "C:\\Gone", "D:\\Last", false, {"", false}},
      {"two folders are no directory", "C:\\Tools;C:\\", "", false, {"", false}},
      {"remembered folder gone", "", "E:\\Gone", false, {"", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DirectoryBrowseStartFor(c.text, c.initialDir, c.noChangeDir, Exists), c.expected);
  }
}

TEST(DirectoryRules, ChosenFolder) {
  struct Case {
    const char* name;
    std::string text;
    std::string chosen;
    bool multipleDirs;
    DirectoryChoice expected;
  };
  const Case cases[] = {
      {"replaces the text and is remembered", "C:\\Tools;C:\\", "C:\\Tools", false,
       {"C:\\Tools", "C:\\Tools"}},
      {"drive root keeps its separator", "", "C:\\", false, {"C:\\", "C:\\"}},
      {"MultipleDirs appends to a non-empty text", "C:\\", "C:\\Tools", true,
       {"C:\\;C:\\Tools", "C:\\Tools"}},
      {"MultipleDirs on an empty text", "", "C:\\Tools", true, {"C:\\Tools", "C:\\Tools"}},
      {"a path that is no directory is not remembered", "", "::{20D04FE0}", false,
       {"::{20D04FE0}", std::nullopt}},
      {"an empty path is not remembered", "C:\\", "", false, {"", std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ApplyChosenDirectory(c.text, c.chosen, c.multipleDirs, Exists), c.expected);
  }
}

TEST(DirectoryRules, Centring) {
  struct Case {
    const char* name;
    Bounds monitor;
    Bounds dialog;
    Bounds picker;
    Bounds fileDialog;
  };
  const Case cases[] = {
      {"primary monitor", {0, 0, 1920, 1080}, {50, 60, 320, 401}, {800, 339, 320, 401},
       {800, 226, 320, 401}},
      {"second monitor to the left", {-1280, 0, 1280, 1024}, {0, 0, 401, 300},
       {-841, 362, 401, 300}, {-841, 241, 401, 300}},
      {"dialog larger than the monitor: toward zero", {0, 0, 800, 600}, {0, 0, 903, 707},
       {-51, -53, 903, 707}, {-51, -35, 903, 707}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CentreOnMonitor(c.monitor, c.dialog), c.picker);
    EXPECT_EQ(PlaceFileDialogOnMonitor(c.monitor, c.dialog), c.fileDialog);
  }
}

}  // namespace
}  // namespace vantrell
