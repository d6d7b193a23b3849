// The main window on the real registry of the test prefix: what the list shows, what
// selecting a row puts in the fields, the status text and the layout.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "win/support/definition_faults.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

using test::SeedKey;
using test::SeedString;

class MainWindowTest : public test::MainWindowFixture {
 protected:
  std::string CellText(int row, int column) {
    char text[512] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(List(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
  }
};

TEST_F(MainWindowTest, ListsEveryEntryInRegistryOrderWithItsValues) {
  SeedString("delta.exe", "Path", "C:\\d");
  SeedString("alpha.exe", "", "C:\\a\\alpha.exe");
  SeedString("alpha.exe", "Path", "C:\\a");
  SeedString("Beta.exe", "", "%SystemRoot%\\beta.exe", REG_EXPAND_SZ);
  SeedKey("gamma.exe");
  TForm1& form = Open();

  const std::vector<ListRow>& rows = form.lv1().Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].caption, "alpha.exe");
  EXPECT_EQ(rows[0].subItems, (std::vector<std::string>{"C:\\a\\alpha.exe", "C:\\a"}));
  EXPECT_EQ(rows[1].caption, "Beta.exe");
  EXPECT_EQ(rows[1].subItems, (std::vector<std::string>{"%SystemRoot%\\beta.exe"}));
  EXPECT_EQ(rows[2].caption, "delta.exe");
  EXPECT_EQ(rows[2].subItems, (std::vector<std::string>{"", "C:\\d"}));
  EXPECT_EQ(rows[3].caption, "gamma.exe");
  EXPECT_EQ(rows[3].subItems, (std::vector<std::string>{""}));
  // What the platform list shows is what the rows hold.
  EXPECT_EQ(SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0), 4);
  EXPECT_EQ(CellText(1, 1), "%SystemRoot%\\beta.exe");
  EXPECT_EQ(CellText(2, 2), "C:\\d");
  EXPECT_EQ(CellText(3, 2), "");
  EXPECT_EQ(Status(), "Ready 4 Application Paths Found");
  EXPECT_EQ(form.lv1().SelectedIndex(), -1);
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(MainWindowTest, NoEntriesOrNoAppPathsKeyGivesAnEmptyList) {
  Open();
  EXPECT_EQ(Status(), "Ready 0 Application Paths Found");

  RegDeleteKeyA(HKEY_LOCAL_MACHINE, test::kAppPaths.c_str());
  Open();
  EXPECT_EQ(Status(), "Ready 0 Application Paths Found");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
  test::SeedKey("");  // the App Paths key back for the other tests
}

TEST_F(MainWindowTest, WrongTypedValueShowsAPlaceholderAndHidesNoRowAfterIt) {
  SeedString("a.exe", "", "C:\\a.exe");
  SeedString("b.exe", "", "C:\\b.exe");
  DWORD number = 7;
  test::SeedValue("b.exe", "Path", REG_DWORD, &number, sizeof number);
  SeedString("c.exe", "", "C:\\c.exe");
  TForm1& form = Open();

  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
  const std::vector<ListRow>& rows = form.lv1().Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].caption, "b.exe");
  EXPECT_EQ(rows[1].subItems, (std::vector<std::string>{"C:\\b.exe", "(REG_DWORD value)"}));
  EXPECT_EQ(CellText(1, 2), "(REG_DWORD value)");
  EXPECT_EQ(rows[2].caption, "c.exe");
  EXPECT_EQ(Status(), "Ready 3 Application Paths Found; 1 entry holds values that are not text");
}

TEST_F(MainWindowTest, ClickingARowFillsTheFieldsFromTheRegistry) {
  SeedString("averyverylongcommandname.exe", "", "C:\\long.exe");
  SeedString("tool.exe", "", "C:\\Tools\\tool.exe");
  SeedString("tool.exe", "Path", "C:\\Tools");
  TForm1& form = Open();

  ClickRow(1);
  EXPECT_EQ(form.lv1().SelectedIndex(), 1);
  EXPECT_EQ(form.edt1().Text(), "tool.exe");
  EXPECT_EQ(form.edt2().Text(), "C:\\Tools\\tool.exe");
  EXPECT_EQ(form.edt3().Text(), "C:\\Tools");

  // Longer than the field's typing limit, shown whole; no Path clears the third field.
  ClickRow(0);
  EXPECT_EQ(form.edt1().Text(), "averyverylongcommandname.exe");
  EXPECT_EQ(form.edt2().Text(), "C:\\long.exe");
  EXPECT_EQ(form.edt3().Text(), "");
}

TEST_F(MainWindowTest, TheFieldsFollowTheKeyboardSelection) {
  SeedString("one.exe", "", "C:\\1.exe");
  SeedString("two.exe", "", "C:\\2.exe");
  TForm1& form = Open();
  ClickRow(0);
  ASSERT_EQ(form.edt1().Text(), "one.exe");

  test::PressKey(List(), VK_DOWN);
  EXPECT_EQ(form.lv1().SelectedIndex(), 1);
  EXPECT_EQ(form.edt1().Text(), "two.exe");
  EXPECT_EQ(form.edt2().Text(), "C:\\2.exe");
}

TEST_F(MainWindowTest, AnEntryRemovedSinceTheLoadShowsItsNameAndEmptyValues) {
  SeedString("gone.exe", "", "C:\\gone.exe");
  SeedString("gone.exe", "Path", "C:\\");
  TForm1& form = Open();
  form.edt2().SetText("old");
  test::DeleteEntry("gone.exe");

  ClickRow(0);
  EXPECT_EQ(form.edt1().Text(), "gone.exe");
  EXPECT_EQ(form.edt2().Text(), "");
  EXPECT_EQ(form.edt3().Text(), "");
}

TEST_F(MainWindowTest, ClickOnTheEmptyPartOfTheListLeavesTheFields) {
  SeedString("one.exe", "", "C:\\1.exe");
  TForm1& form = Open();
  form.edt1().SetText("kept");
  RECT client;
  GetClientRect(List(), &client);
  test::ClickAt(List(), 10, client.bottom - 10);
  EXPECT_EQ(form.lv1().SelectedIndex(), -1);
  EXPECT_EQ(form.edt1().Text(), "kept");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(MainWindowTest, OpensMaximisedWithColumnsSharingTheListWidth) {
  TForm1& form = Open();
  EXPECT_TRUE(IsZoomed(form.Handle()));
  RECT client;
  GetClientRect(List(), &client);
  int widths[3];
  for (int i = 0; i < 3; ++i) widths[i] = static_cast<int>(SendMessageA(List(), LVM_GETCOLUMNWIDTH, i, 0));
  EXPECT_EQ(widths[0] + widths[1] + widths[2], client.right);
  EXPECT_GE(widths[0], widths[1]);
  EXPECT_LE(widths[0] - widths[2], 2);

  // The Create picture keeps its centre at the same fraction of the strip's width; the
  // folder field keeps its right margin.
  // W is the outer width of the 1159-pixel client area the window was created with.
  RECT designed{0, 0, 1159, 704};
  AdjustWindowRectEx(&designed, GetWindowLongA(form.Handle(), GWL_STYLE), FALSE,
                     GetWindowLongA(form.Handle(), GWL_EXSTYLE));
  int outerWidth = designed.right - designed.left;
  Control& image2 = form.Get<Control>("image2");
  Control& pnl4 = form.Get<Control>("pnl4");
  double fraction = (image2.Left() + 24) / static_cast<double>(pnl4.Width());
  EXPECT_NEAR(fraction, (outerWidth / 2) / 1157.0, 1.0 / pnl4.Width());
  Control& pnl2 = form.Get<Control>("pnl2");
  EXPECT_EQ(pnl2.Width() - form.edt3().GetBounds().Right(), 1159 - (outerWidth - 20));
}

TEST_F(MainWindowTest, PicturesAndFieldsShowTheirHintsAsTooltips) {
  TForm1& form = Open();
  HWND tooltip = form.GetHints().Handle();
  ASSERT_NE(tooltip, nullptr);
  std::vector<std::string> texts;
  int count = static_cast<int>(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.lpszText = text;
    SendMessageA(tooltip, TTM_ENUMTOOLSA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool));
    texts.push_back(text);
  }
  for (const char* hint : {"Exit Vantrell (Alt+F4)", "About Vantrell (F1)",
                           "Clear Fields to Enter a New Application Path (Ctrl+N)",
                           "Delete Selected Application Paths (Del; Ctrl+click selects several)", "Refresh List (F5)",
                           "Apply as a new Application Path (Ctrl+S)",
                           "Enter Command Name (no spaces, no \"exe\")",
                           "Type, paste or browse to the executable file (full path; may start with %NAME%)",
                           "Type, paste or browse to a dependancy folder (optional; several separated by ;)",
                           "App Paths to show (Alt+V; Ctrl+1, Ctrl+2, Ctrl+3)",
                           "Run the selected command as the Run box would (Ctrl+R)",
                           "Open the folder of the selected executable with the file selected (Ctrl+E)",
                           "Show only entries whose name or paths hold this text (Ctrl+F; Esc clears it)",
                           "Show only entries with a missing file or values not text (Ctrl+Shift+F)",
                           "Connect to another computer (Ctrl+K); back to this one: Ctrl+Shift+K",
                           "Start Vantrell again as administrator to change App Paths (Ctrl+Shift+A)",
                           "Export the selected entries, or all of the view, to a .reg file (Ctrl+Shift+S)",
                           "Import a .reg file after a preview of its changes; Ctrl+Z undoes it (Ctrl+O)"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), hint), texts.end()) << hint;
  }
  // The captions under the pictures have none; the two browse buttons show their fields' hints.
  EXPECT_EQ(texts.size(), 20u);
}

// The window takes each control its code uses once, when it reads its definition: one that is
// missing or of another class stops it there, before it has a window, naming the control.
TEST_F(MainWindowTest, AControlMissingOrOfAnotherClassStopsTheWindowNamingIt) {
  const test::DefinitionFault faults[] = {
      {"edt1", nullptr},     {"lv1", nullptr},     {"stsbr1", nullptr},     {"image4", nullptr},
      {"pnl4", nullptr},     {"lv1", "TvPanel"},   {"edt3", "TEdit"},       {"image2", "TLabel"},
      {"stsbr1", "TvPanel"}, {"lbl1", "TImage"},
  };
  for (const test::DefinitionFault& fault : faults) {
    SCOPED_TRACE(std::string(fault.control) + (fault.otherClass ? " as " + std::string(fault.otherClass) : " missing"));
    TForm1 form(registry_);
    const std::string error = test::CreationError(form, test::DefinitionWith("FORM1", fault));
    EXPECT_NE(error.find("control " + std::string(fault.control)), std::string::npos) << error;
    EXPECT_FALSE(form.HandleAllocated());
  }
  // The same definition unchanged makes the window.
  TForm1 form(registry_);
  EXPECT_EQ(test::CreationError(form, ParseDefinition(LoadTextResource("FORM1"))), "");
  EXPECT_TRUE(form.HandleAllocated());
}

}  // namespace
}  // namespace vantrell
