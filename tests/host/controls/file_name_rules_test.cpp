#include "controls/file_name_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/exception.h"

namespace vantrell {
namespace {

using namespace std::string_literals;

TEST(FileNameRules, ValidFileNames) {
  const std::pair<std::string, bool> cases[] = {
      {"C:\\Windows\\notepad.exe", true},
      {"tool.exe", true},
      {"\\\\server\\share\\a b.exe", true},
      {"", false},
      {"a<b", false},
      {"a>b", false},
      {"\"C:\\Program Files\\x.exe\"", false},
      {"a|b", false},
      {"*.exe", false},
      {"what?", false},
      {"C:/Windows/notepad.exe", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(IsValidFileName(name), valid) << name;
}

TEST(FileNameRules, AssigningFileNameRefusesInvalidNames) {
  EXPECT_NO_THROW(RequireAssignableFileName(""));
  EXPECT_NO_THROW(RequireAssignableFileName("C:\\a.exe"));
  try {
    RequireAssignableFileName("a*b");
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Invalid file name");
  }
}

TEST(FileNameRules, FolderAndNameParts) {
  struct Case {
    std::string path, folder, name;
  };
  const Case cases[] = {
      {"C:\\Windows\\notepad.exe", "C:\\Windows\\", "notepad.exe"},
      {"C:\\Windows\\", "C:\\Windows\\", ""},
      {"C:notepad.exe", "C:", "notepad.exe"},
      {"C:", "C:", ""},
      {"notepad.exe", "", "notepad.exe"},
      {"\\\\server\\share\\tool.exe", "\\\\server\\share\\", "tool.exe"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(NamePart(c.path), c.name) << c.path;
  }
}

TEST(FileNameRules, InitialDirLosesOneTrailingSeparatorExceptAfterDrive) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\", "C:\\"},
      {"C:\\Tools\\", "C:\\Tools"},
      {"C:\\Tools", "C:\\Tools"},
      {"C:\\Tools\\\\", "C:\\Tools\\"},
      {"\\\\server\\share\\", "\\\\server\\share"},
      {"\\", "\\"},
      {"", ""},
  };
  for (const auto& [stored, expected] : cases) EXPECT_EQ(NormaliseInitialDir(stored), expected);
}

TEST(FileNameRules, FilterBecomesNulSeparatedListWithTwoNuls) {
  EXPECT_EQ(DialogFilterList("Application files (*.exe)|*.exe"),
            "Application files (*.exe)\0*.exe\0\0"s);
  EXPECT_EQ(DialogFilterList("All files (*.*)|*.*|Text|*.txt"),
            "All files (*.*)\0*.*\0Text\0*.txt\0\0"s);
  EXPECT_EQ(DialogFilterList(""), "\0\0"s);
}

TEST(FileNameRules, OptionFlagTableIsComplete) {
  std::set<std::uint32_t> flags;
  for (int index = 0; index < kOpenOptionCount; ++index) {
    flags.insert(OpenOptionFlag(static_cast<TOpenOption>(index)));
  }
  EXPECT_EQ(flags.size(), static_cast<std::size_t>(kOpenOptionCount));
  EXPECT_EQ(OpenOptionFlag(TOpenOption::ofReadOnly), 0x1u);
  EXPECT_EQ(OpenOptionFlag(TOpenOption::ofNoValidate), 0x100u);
  EXPECT_EQ(OpenOptionFlag(TOpenOption::ofOldStyleDialog), 0x80000u);
  EXPECT_EQ(OpenOptionFlag(TOpenOption::ofEnableIncludeNotify), 0x400000u);
  EXPECT_EQ(OpenOptionFlag(TOpenOption::ofForceShowHidden), 0x10000000u);
}

TEST(FileNameRules, DialogFlags) {
  using enum TOpenOption;
  const TOpenOptions executablePath{ofReadOnly,      ofHideReadOnly,     ofPathMustExist,
                                    ofFileMustExist, ofNoTestFileCreate, ofEnableSizing};
  EXPECT_EQ(OpenDialogFlags(executablePath), 0x891825u);
  EXPECT_EQ(OpenDialogFlags(DefaultOpenOptions()), 0x880024u);
  EXPECT_EQ(OpenDialogFlags({}), 0x80020u);
  EXPECT_EQ(OpenDialogFlags({ofOldStyleDialog, ofAllowMultiSelect}), 0x220u);
}

TEST(FileNameRules, ReturnedFlagsSetReadOnlyAndExtensionDifferent) {
  using enum TOpenOption;
  EXPECT_EQ(OptionsAfterDialog({ofReadOnly, ofEnableSizing}, 0x400),
            (TOpenOptions{ofExtensionDifferent, ofEnableSizing}));
  EXPECT_EQ(OptionsAfterDialog({ofHideReadOnly}, 0x1), (TOpenOptions{ofReadOnly, ofHideReadOnly}));
}

TEST(FileNameRules, DefaultExtensionFallsBackOnlyForOldStyleDialog) {
  const TOpenOptions oldStyle{TOpenOption::ofOldStyleDialog};
  EXPECT_EQ(DialogDefaultExtension("exe", "a.txt", oldStyle), "exe");
  EXPECT_EQ(DialogDefaultExtension("", "C:\\x.y\\a.txt", DefaultOpenOptions()), "");
  EXPECT_EQ(DialogDefaultExtension("", "C:\\x.y\\a.txt", oldStyle), "txt");
  EXPECT_EQ(DialogDefaultExtension("", "C:\\x.y\\a", oldStyle), "");
}

TEST(FileNameRules, FileNameBufferHoldsItsCharactersInUtf8AndIsCutBetweenThem) {
  const std::string cyrillic = "\xD0\x96";     // two bytes, one character
  const std::string emoji = "\xF0\x9F\x98\x80";  // four bytes, two UTF-16 characters
  std::string cyrillicName = "C:\\";
  while (cyrillicName.size() < 600) cyrillicName += cyrillic;
  std::string cjkName;
  while (cjkName.size() < 900) cjkName += "\xE5\xB7\xA5";  // three bytes, one character
  std::string emojiName = std::string(259, 'a');
  struct Case {
    std::string fileName;
    bool multiSelect;
    std::uint32_t maxFile;
    std::string kept;
  } cases[] = {
      // 260 characters take up to three bytes each: the dialog is told the bytes. The name
      // keeps its first 260 characters.
      {std::string(300, 'a'), false, 780, std::string(260, 'a')},
      {cyrillicName, false, 780, cyrillicName.substr(0, 3 + 257 * 2)},
      // The most bytes 260 characters take: the NUL after them is in the buffer's extra bytes.
      {cjkName, false, 780, cjkName.substr(0, 780)},
      // The 260th place would hold half an emoji: the name stops before it.
      {emojiName + emoji, false, 780, emojiName},
      {"C:\\" + emoji + "\\a.exe", false, 780, "C:\\" + emoji + "\\a.exe"},
      {"C:\\a.exe", true, 65519 * 3, "C:\\a.exe"},
  };
  for (const Case& c : cases) {
    const FileNameBuffer buffer = MakeFileNameBuffer(c.fileName, c.multiSelect);
    EXPECT_EQ(buffer.maxFile, c.maxFile) << c.fileName;
    ASSERT_EQ(buffer.bytes.size(), c.maxFile + 2u) << c.fileName;
    EXPECT_EQ(std::string(buffer.bytes.data()), c.kept) << c.fileName;
    EXPECT_EQ(buffer.bytes.back(), '\0');
  }
}

TEST(FileNameRules, BrowseStartFromFieldText) {
  const DirectoryExists exists = [](const std::string& path) {
    return path == "C:\\Windows\\" || path == "C:\\";
  };
  struct Case {
    std::string text;
    FileDialogStart expected;
  };
  const Case cases[] = {
      {"C:\\Windows\\notepad.exe", {"C:\\Windows", "C:\\Windows\\notepad.exe"}},
      {"C:\\Windows\\", {"C:\\Windows", ""}},
      {"C:\\tool.exe", {"C:\\", "C:\\tool.exe"}},
      {"D:\\Gone\\tool.exe", {std::nullopt, "D:\\Gone\\tool.exe"}},
      {"tool.exe", {std::nullopt, "tool.exe"}},
      {"\"C:\\Windows\\notepad.exe\"", {std::nullopt, std::nullopt}},
      {"", {std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(FileDialogStartFor(c.text, exists), c.expected) << c.text;
}

}  // namespace
}  // namespace vantrell
