#include "store/unexpanded_reference.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(UnexpandedReference, FindsTheFirstReference) {
  struct Case {
    const char* text;
    const char* reference;
  };
  const Case cases[] = {
      {"%ProgramFiles%\\App\\app.exe", "%ProgramFiles%"},
      {"C:\\%SystemRoot%\\x.exe", "%SystemRoot%"},
      {"%ProgramFiles(x86)%\\a.exe", "%ProgramFiles(x86)%"},
      {"C:\\100%\\%WINDIR%\\x.exe", "%WINDIR%"},  // a percent sign whose name would span a backslash
      {"C:\\a%%b\\x.exe", ""},                    // no name between
      {"C:\\50% off\\x.exe", ""},
      {"C:\\Tools\\tool.exe", ""},
      {"", ""},
      {"%", ""},
      {"%\xD0\x96%", "%\xD0\x96%"},  // a Cyrillic name
  };
  for (const Case& c : cases) EXPECT_EQ(FirstVariableReference(c.text), c.reference) << c.text;
}

TEST(UnexpandedReference, NotesEachPlainTextValueThatHoldsAReference) {
  struct Case {
    AppPathRow row;
    std::string note;
  };
  const std::string executableNote =
      "The executable path holds %ProgramFiles% but is stored as REG_SZ, so the shell will not expand it";
  const std::string folderNote =
      "The dependency folder holds %APPDATA% but is stored as REG_SZ, so the shell will not expand it";
  const Case cases[] = {
      {{"a.exe", "%ProgramFiles%\\a.exe"}, executableNote},
      {{"a.exe", "%ProgramFiles%\\a.exe", false, "", false, true}, ""},  // REG_EXPAND_SZ
      {{"a.exe", "C:\\a.exe", true, "%APPDATA%\\a"}, folderNote},
      {{"a.exe", "C:\\a.exe", true, "%APPDATA%\\a", false, false, true}, ""},
      {{"a.exe", "%ProgramFiles%\\a.exe", true, "%APPDATA%\\a"}, executableNote + "; " + folderNote},
      {{"a.exe", "(REG_DWORD value)", true, "C:\\a", true}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UnexpandedReferenceNote(c.row), c.note) << c.row.executable;
}

TEST(UnexpandedReference, CountsInTheStatus) {
  EXPECT_EQ(UnexpandedReferencesNotice(0), "");
  EXPECT_EQ(UnexpandedReferencesNotice(1), "; 1 entry has a %NAME% reference the shell will not expand");
  EXPECT_EQ(UnexpandedReferencesNotice(3), "; 3 entries have %NAME% references the shell will not expand");
}

}  // namespace
}  // namespace vantrell
