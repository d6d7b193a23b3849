// Paths typed into the fields: which ones Create refuses and why, the question before an
// executable that is not there is written, and a cleared folder that removes "Path".
#include <filesystem>
#include <string>
#include <vector>

#include "app/win32/system_file_lookup.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::Reply;
using test::ShownDialog;

constexpr char kExecutableRule[] =
    "Executable Path must be a full path: a drive letter and folder (C:\\...), a network path "
    "(\\\\server\\share\\...) or a %NAME% reference at its start !";
constexpr char kFolderRule[] =
    "Path for Dependancy Files must hold full paths, each of the folders separated by ; : a drive letter and folder "
    "(C:\\...), a network path (\\\\server\\share\\...) or a %NAME% reference at its start !";
constexpr char kNotWritten[] = "Nothing was written: the Application Path was not created";

class TypedPathsTest : public test::MainWindowFixture {};

TEST_F(TypedPathsTest, PathsThatAreNotFullAreRefusedNamingTheRule) {
  const struct {
    const char* executable;
    const char* folder;
    const char* refusal;  // null: written
  } cases[] = {
      {"tool.exe", "", kExecutableRule},
      {"bin\\tool.exe", "", kExecutableRule},
      {"\\tool.exe", "", kExecutableRule},
      {"C:tool.exe", "", kExecutableRule},
      {"C:\\tool.exe", "lib", kFolderRule},
      {"C:\\tool.exe", "C:\\A;lib", kFolderRule},
      {"C:\\tool.exe", "\\A", kFolderRule},
      {"%ProgramFiles%\\Tool\\tool.exe", "%ProgramFiles%\\Tool;C:\\Lib", nullptr},
      {"\\\\server\\share\\tool.exe", "\\\\server\\share", nullptr},
      {"\"C:\\Program Files\\Tool\\tool.exe\"", "\"C:\\Program Files\\Tool\"", nullptr},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.executable) + " | " + c.folder);
    test::ClearAppPaths();
    Fill("tool", c.executable, c.folder);
    const std::vector<ShownDialog> shown = ClickPictureAnswering("image2", Reply::Enter);
    if (c.refusal) {
      EXPECT_EQ(shown, (std::vector<ShownDialog>{{"Information", c.refusal}}));
      EXPECT_FALSE(test::EntryExists("tool.exe"));
      EXPECT_EQ(Fields(), (std::vector<std::string>{"tool", c.executable, c.folder}));
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_TRUE(test::EntryExists("tool.exe"));
    }
  }
}

TEST_F(TypedPathsTest, AFieldLeftAsTheEntryHoldsItIsNotRefused) {
  // An installer's relative executable is the entry's own business until the user changes it.
  test::SeedString("tool.exe", "", "tool.exe");
  Open();
  ClickRow("tool.exe");
  Form().edt3().SetText("C:\\Lib");
  EXPECT_TRUE(ClickPictureAnswering("image2", Reply::Enter).empty());
  EXPECT_EQ(test::RealValue("tool.exe", ""), "tool.exe");
  EXPECT_EQ(test::RealValue("tool.exe", "Path"), "C:\\Lib");

  ClickRow("tool.exe");
  Form().edt2().SetText("bin\\tool.exe");
  EXPECT_EQ(ClickPictureAnswering("image2", Reply::Enter),
            (std::vector<ShownDialog>{{"Information", kExecutableRule}}));
  EXPECT_EQ(test::RealValue("tool.exe", ""), "tool.exe");
}

TEST_F(TypedPathsTest, AnExecutableThatIsNotThereIsWrittenOnlyWhenTheUserSaysSo) {
  const std::string missing = (std::filesystem::temp_directory_path() / "vantrell-no-such" / "tool.exe").string();
  const struct {
    Reply reply;
    bool written;
  } cases[] = {{Reply::Enter, true}, {Reply::ClickOk, true}, {Reply::Escape, false}, {Reply::ClickCancel, false},
               {Reply::CloseBox, false}};
  Open(SystemFileLookup());
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reply));
    test::ClearAppPaths();
    Fill("tool", missing, "");
    EXPECT_EQ(ClickPictureAnswering("image2", c.reply),
              (std::vector<ShownDialog>{{"Confirm", "There is no executable file " + missing +
                                                        "\n\nCreate the Application Path all the same ?"}}));
    EXPECT_EQ(test::RealValue("tool.exe", ""), c.written ? std::optional<std::string>(missing) : std::nullopt);
    if (!c.written) {
      EXPECT_FALSE(test::EntryExists("tool.exe"));
      EXPECT_EQ(Status(), kNotWritten);
      EXPECT_EQ(Fields(), (std::vector<std::string>{"tool", missing, ""}));
    }
  }
  // A file that is there is written without a question.
  test::ClearAppPaths();
  char system[MAX_PATH] = {};
  GetSystemDirectoryA(system, MAX_PATH);
  const std::string present = std::string(system) + "\\notepad.exe";
  Fill("tool", present, "");
  EXPECT_TRUE(ClickPictureAnswering("image2", Reply::Escape).empty());
  EXPECT_EQ(test::RealValue("tool.exe", ""), present);
}

TEST_F(TypedPathsTest, ClearingTheShownFolderRemovesPathAndCtrlZPutsItBack) {
  test::SeedString("tool.exe", "", "C:\\tool.exe");
  test::SeedString("tool.exe", "Path", "C:\\Tool");
  const DWORD number = 7;
  test::SeedValue("other.exe", "", REG_SZ, "C:\\other.exe", sizeof "C:\\other.exe");
  test::SeedValue("other.exe", "Path", REG_DWORD, &number, sizeof number);
  Open();
  ClickRow("tool.exe");
  ASSERT_EQ(Form().edt3().Text(), "C:\\Tool");
  Form().edt3().SetText("");
  ClickPicture("image2");
  EXPECT_EQ(Status(), "New Application Path Successfully Added");
  EXPECT_EQ(test::RealValue("tool.exe", "Path"), std::nullopt);
  EXPECT_EQ(test::RealValue("tool.exe", ""), "C:\\tool.exe");

  Form().UndoLastChange();
  EXPECT_EQ(test::RealValue("tool.exe", "Path"), "C:\\Tool");

  // A folder the field never showed (not text) stays, and so does one typed over another name.
  ClickRow("other.exe");
  ASSERT_EQ(Form().edt3().Text(), "");
  ClickPicture("image2");
  ClickRow("tool.exe");
  Form().edt1().SetText("renamed");
  Form().edt3().SetText("");
  ClickPicture("image2");
  EXPECT_TRUE(test::EntryExists("other.exe"));
  DWORD type = 0;
  DWORD size = 0;
  EXPECT_EQ(RegGetValueA(HKEY_LOCAL_MACHINE, (test::kAppPaths + "\\other.exe").c_str(), "Path", RRF_RT_ANY, &type,
                         nullptr, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(test::RealValue("tool.exe", "Path"), "C:\\Tool");
  EXPECT_EQ(test::RealValue("renamed.exe", "Path"), std::nullopt);
}

}  // namespace
}  // namespace vantrell
