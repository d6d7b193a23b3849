// The file-name field edt2 of the main window with the real file-open dialog: the record it
// is given, what the dialog shows when it opens, what a choice or Cancel does to the field.
#include <windows.h>
#include <commdlg.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "controls/directory_rules.h"
#include "ui/win32/application.h"
#include "win/controls/field_fixture.h"
#include "win/support/gui_test.h"

namespace vantrell {
namespace {

using test::FileDialogView;

class FileFieldTest : public test::MainWindowFieldsTest {
 protected:
  // Opens edt2's dialog with a click on its button; `answer` answers the dialog.
  FileDialogView Browse(const std::function<bool(HWND)>& answer) {
    FileDialogView seen;
    test::RunDialog([&] { ClickButton(Edt2()); }, test::IsFileDialog,
                    [&](HWND dialog) {
                      seen = test::ReadFileDialog(dialog);
                      formEnabledWhileOpen_ = IsWindowEnabled(Form().Handle());
                    },
                    answer);
    return seen;
  }

  bool formEnabledWhileOpen_ = true;
  test::ScratchFolder scratch_;
};

TEST_F(FileFieldTest, RecordOfTheMainWindowsField) {
  FileDialogState state = Edt2().Dialog().State();
  state.fileName = "C:\\" + std::string(297, 'a');
  OpenFileNameRecord record(state, nullptr, nullptr, nullptr, 0);
  const OPENFILENAMEA& parameters = record.Record();
  EXPECT_EQ(parameters.lStructSize, sizeof(OPENFILENAMEA));
  EXPECT_EQ(parameters.Flags, 0x891825u);
  EXPECT_EQ(std::string(parameters.lpstrFilter, 33), std::string("Application files (*.exe)\0*.exe\0\0", 33));
  EXPECT_EQ(parameters.nFilterIndex, 1u);
  EXPECT_EQ(parameters.nMaxFile, 780u);  // 260 characters of up to three UTF-8 bytes
  EXPECT_EQ(std::strlen(parameters.lpstrFile), 260u);
  ASSERT_NE(parameters.lpstrTitle, nullptr);
  EXPECT_STREQ(parameters.lpstrTitle, "");
  ASSERT_NE(parameters.lpstrInitialDir, nullptr);
  EXPECT_STREQ(parameters.lpstrInitialDir, "");
  EXPECT_STREQ(parameters.lpstrDefExt, "exe");
}

TEST_F(FileFieldTest, EmptyFieldOpensWithAnEmptyNameAndOnlyTheExecutablesFilter) {
  const FileDialogView view = Browse(test::CancelDialog);
  EXPECT_EQ(view.fileName, "");
  EXPECT_EQ(view.filter, "Application files (*.exe)");
  EXPECT_EQ(view.filterCount, 1);
  EXPECT_FALSE(formEnabledWhileOpen_);
  EXPECT_TRUE(IsWindowEnabled(Form().Handle()));
  // Centred across, one third of the free height from the top.
  EXPECT_EQ(view.bounds, PlaceFileDialogOnMonitor(test::MonitorBoundsOf(Form().Handle()), view.bounds));
}

TEST_F(FileFieldTest, ExistingFileGivesTheDialogItsFolderAndName) {
  const std::string file = scratch_.MakeFile("tool.exe");
  Edt2().SetText(file);
  const FileDialogView view = Browse(test::CancelDialog);
  EXPECT_EQ(Edt2().Dialog().State().initialDir, scratch_.Path());
  EXPECT_EQ(Edt2().Dialog().State().fileName, file);
  EXPECT_EQ(view.folder, scratch_.Path());
  EXPECT_EQ(view.fileName, "tool.exe");
}

TEST_F(FileFieldTest, ChosenFileFillsTheFieldAndTheNextOpeningStartsThere) {
  const std::string folder = scratch_.MakeFolder("bin");
  const std::string file = scratch_.MakeFile("bin\\tool.exe");
  int changes = 0;
  Edt2().OnChange = [&](Control&) { ++changes; };
  Browse([&](HWND dialog) { return test::ChooseInFileDialog(dialog, file); });
  EXPECT_EQ(Edt2().Text(), file);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Edt2().InitialDir(), folder);

  Edt2().SetText("");  // as Clear Fields leaves it
  const FileDialogView view = Browse(test::CancelDialog);
  EXPECT_EQ(view.folder, folder);
  EXPECT_EQ(view.fileName, "tool.exe");
  EXPECT_EQ(Edt2().Text(), "");
}

TEST_F(FileFieldTest, CancelKeepsTheTextAndFocusesTheField) {
  FocusField(Edt1());
  Edt2().SetText("C:\\nowhere\\tool.exe");
  Browse(test::CancelDialog);
  EXPECT_EQ(Edt2().Text(), "C:\\nowhere\\tool.exe");
  EXPECT_EQ(GetFocus(), Edt2().Handle());
}

TEST_F(FileFieldTest, LongTextReachesTheDialogCutTo260Characters) {
  const std::string folderPart = scratch_.Path() + "\\";
  const std::string longName = folderPart + std::string(300 - folderPart.size(), 'a');
  Edt2().SetText(longName);
  Browse(test::CancelDialog);
  EXPECT_EQ(Edt2().Text(), longName);
  // What the browse handed over, as the dialog's record holds it. (Wine's dialog shows no name
  // of 260 characters or more, nor the folder it names, so what it shows proves nothing.)
  const FileDialogState& state = Edt2().Dialog().State();
  EXPECT_EQ(state.fileName, longName);
  EXPECT_EQ(state.initialDir, scratch_.Path());
  OpenFileNameRecord record(state, nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(std::string(record.Record().lpstrFile), longName.substr(0, 260));
}

TEST_F(FileFieldTest, FileNameRefusesInvalidNames) {
  Edt2().SetFileName("C:\\Tools\\tool.exe");
  EXPECT_EQ(Edt2().Text(), "C:\\Tools\\tool.exe");
  try {
    Edt2().SetFileName("\"C:\\Tools\\tool.exe\"");
    FAIL() << "no error";
  } catch (const Exception& error) {
    EXPECT_STREQ(error.what(), "Invalid file name");
  }
  EXPECT_EQ(Edt2().FileName(), "C:\\Tools\\tool.exe");
}

}  // namespace
}  // namespace vantrell
