// The directory field edt3 of the main window with the real folder picker: the folder it
// starts in, the working directory, what OK and Cancel do to the field.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "win/controls/field_fixture.h"
#include "win/controls/picker_view.h"

namespace vantrell {
namespace {

using Strings = std::vector<std::string>;

std::string WorkingDirectory() {
  char directory[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, directory);
  return directory;
}

class DirectoryFieldTest : public test::MainWindowFieldsTest {
 protected:
  // Opens edt3's picker with a click on its button; `answer` answers it. Returns the
  // selections the field asked the dialog for.
  Strings Browse(const std::function<bool(HWND)>& answer) {
    test::SelectionRequests requests;
    Strings asked;
    test::RunDialog([&] { ClickButton(Edt3()); }, test::IsFolderPicker,
                    [&](HWND) {
                      asked = requests.Sent();
                      workingDirectoryWhileOpen_ = WorkingDirectory();
                    },
                    answer);
    return asked;
  }

  std::string workingDirectoryWhileOpen_;
  test::ScratchFolder scratch_;
};

TEST_F(DirectoryFieldTest, ExistingFolderIsPreselectedAndBecomesTheWorkingDirectory) {
  const std::string folder = scratch_.MakeFolder("deps");
  Edt3().SetText(folder);
  EXPECT_EQ(Browse(test::FolderChoice(folder)), Strings{folder});
  EXPECT_EQ(workingDirectoryWhileOpen_, folder);
  EXPECT_EQ(Edt3().Text(), folder);
  EXPECT_EQ(Edt3().InitialDir(), folder);
  EXPECT_EQ(WorkingDirectory(), folder);
  EXPECT_EQ(GetFocus(), Edt3().Handle());
}

TEST_F(DirectoryFieldTest, OkFillsTheFieldAndTheNextEmptyBrowseStartsThere) {
  const std::string folder = scratch_.MakeFolder("lib");
  int changes = 0;
  Edt3().OnChange = [&](Control&) { ++changes; };
  EXPECT_EQ(Browse(test::FolderChoice(folder)), Strings{});
  EXPECT_EQ(Edt3().Text(), folder);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Edt3().InitialDir(), folder);

  Edt3().SetText("");  // as Clear Fields leaves it
  EXPECT_EQ(Browse(test::CancelDialog), Strings{folder});
  EXPECT_EQ(workingDirectoryWhileOpen_, folder);
  EXPECT_EQ(Edt3().Text(), "");
}

TEST_F(DirectoryFieldTest, CancelChangesNothing) {
  const std::string folder = scratch_.MakeFolder("keep");
  Edt3().SetText(folder);
  FocusField(Edt1());
  Browse(test::CancelDialog);
  EXPECT_EQ(Edt3().Text(), folder);
  EXPECT_EQ(Edt3().InitialDir(), "");
  EXPECT_EQ(GetFocus(), Edt3().Handle());
}

TEST_F(DirectoryFieldTest, TextThatIsNoFolderIsNotHandedToThePicker) {
  const std::string first = scratch_.MakeFolder("a");
  const std::string second = scratch_.MakeFolder("b");
  const std::string before = WorkingDirectory();
  Edt3().SetText(first + ";" + second);
  EXPECT_EQ(Browse(test::FolderChoice(second)), Strings{});
  EXPECT_EQ(workingDirectoryWhileOpen_, before);
  EXPECT_EQ(Edt3().Text(), second);  // one folder replaces the whole text
}

TEST_F(DirectoryFieldTest, NoChangeDirOnlyPreselects) {
  const std::string folder = scratch_.MakeFolder("only-selected");
  const std::string before = WorkingDirectory();
  Edt3().SetNoChangeDir(true);
  Edt3().SetText(folder);
  EXPECT_EQ(Browse(test::CancelDialog), Strings{folder});
  EXPECT_EQ(workingDirectoryWhileOpen_, before);
}

TEST_F(DirectoryFieldTest, MultipleDirsAppendsTheChosenFolder) {
  const std::string folder = scratch_.MakeFolder("more");
  Edt3().SetMultipleDirs(true);
  Edt3().SetText("C:\\first");
  Browse(test::FolderChoice(folder));
  EXPECT_EQ(Edt3().Text(), "C:\\first;" + folder);
}

}  // namespace
}  // namespace vantrell
