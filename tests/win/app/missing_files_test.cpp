// Rows whose executable is gone: checked on real files of a folder made for the test, drawn
// grey, with the path as their tooltip and the count in the status; the check runs off the
// window's thread, so a path that never answers holds up neither the window nor its commands.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/system_file_lookup.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pixel_canvas.h"
#include "win/support/pump_until.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;
using test::SeedString;

int ThreadsOfThisProcess() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{sizeof entry};
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

DWORD HandlesOfThisProcess() {
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return count;
}

class MissingFilesTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder_ = fs::temp_directory_path() / "vantrell-missing-files";
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "a folder");
    Touch("present.exe");
    SetEnvironmentVariableA("VANTRELL_TEST_FOLDER", folder_.string().c_str());
  }
  void TearDown() override {
    form_.reset();
    fs::remove_all(folder_);
    MainWindowFixture::TearDown();
  }

  void Touch(const std::string& name) {
    CloseHandle(CreateFileA(Path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  TForm1& OpenChecking(FileLookup files = SystemFileLookup()) { return Open(std::move(files)); }

  // The notes of the rows in the order shown.
  std::vector<std::string> Notes() {
    std::vector<std::string> notes;
    for (const ListRow& row : Form().lv1().Rows()) notes.push_back(row.note);
    return notes;
  }

  bool WaitForStatus(const std::string& text) {
    return test::PumpUntil([&] { return Status() == text; }, "the status bar to read \"" + text + "\"");
  }

  // The row's caption cell, inside its grid lines.
  RECT CaptionCell(int row) {
    RECT bounds{LVIR_LABEL};
    SendMessageA(List(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
    InflateRect(&bounds, -2, -2);
    return bounds;
  }

  // Pixels of the row's caption drawn in the colour given, give or take antialiasing.
  int PixelsOfColourInRow(int row, COLORREF colour) {
    RedrawWindow(List(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT client{};
    GetClientRect(List(), &client);
    test::PixelCanvas canvas(client.right, client.bottom, RGB(0, 0, 0));
    canvas.CopyFromWindow(List());
    return canvas.Count(CaptionCell(row), [colour](COLORREF pixel) {
      return std::abs(test::Red(pixel) - test::Red(colour)) < 8 &&
             std::abs(test::Green(pixel) - test::Green(colour)) < 8 &&
             std::abs(test::Blue(pixel) - test::Blue(colour)) < 8;
    });
  }

  void PointAtCaption(int row) {
    const RECT cell = CaptionCell(row);
    POINT point{cell.left + 8, (cell.top + cell.bottom) / 2};
    ClientToScreen(List(), &point);
    SetCursorPos(point.x, point.y);
  }

  // The text of the window's tooltip now shown, if any.
  std::wstring ShownTip() {
    std::wstring text;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
          wchar_t name[64] = {};
          GetClassNameW(window, name, 64);
          if (std::wstring(name) != TOOLTIPS_CLASSW || !IsWindowVisible(window)) return TRUE;
          wchar_t tip[512] = {};
          TTTOOLINFOW tool{sizeof tool};
          tool.lpszText = tip;
          if (SendMessageW(window, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) {
            *reinterpret_cast<std::wstring*>(found) = tip;
          }
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
  }

  fs::path folder_;
};

TEST_F(MissingFilesTest, MarksEntriesWhoseExecutableIsMissingAndCountsThem) {
  SeedString("a present.exe", "", Path("present.exe"));
  SeedString("b gone.exe", "", Path("gone.exe"));
  SeedString("c expanded.exe", "", "%VANTRELL_TEST_FOLDER%\\expanded gone.exe", REG_EXPAND_SZ);
  SeedString("d quoted.exe", "", std::string(1, '"').append(Path("present.exe")).append(1, '"'));
  SeedString("e folder.exe", "", Path("a folder"));
  // REG_SZ: the shell takes the reference literally, so the file is never looked for, but the row is marked.
  SeedString("f not expanded.exe", "", "%VANTRELL_TEST_FOLDER%\\present.exe");
  SeedString("g empty.exe", "", "");
  DWORD number = 1;
  test::SeedValue("h number.exe", "", REG_DWORD, &number, sizeof number);
  OpenChecking();

  EXPECT_TRUE(WaitForStatus("Ready 8 Application Paths Found; 1 entry holds values that are not text; 1 entry "
                            "has a %NAME% reference the shell will not expand; 3 entries point to missing files"))
      << Status();
  const std::string notExpanded =
      "The executable path holds %VANTRELL_TEST_FOLDER% but is stored as REG_SZ, so the shell will not expand it";
  EXPECT_EQ(Notes(), (std::vector<std::string>{"", "File not found: " + Path("gone.exe"),
                                               "File not found: " + Path("expanded gone.exe"), "",
                                               "File not found: " + Path("a folder"), notExpanded, "", ""}));
  // The cell shows the value as stored.
  EXPECT_EQ(Form().lv1().Rows()[2].subItems[0], "%VANTRELL_TEST_FOLDER%\\expanded gone.exe");
  EXPECT_TRUE(test::TakeErrorBoxMessages().empty());
}

TEST_F(MissingFilesTest, AMarkedRowIsDrawnGreyUnlessSelected) {
  SeedString("a present.exe", "", Path("present.exe"));
  SeedString("b gone.exe", "", Path("gone.exe"));
  OpenChecking();
  ASSERT_TRUE(WaitForStatus("Ready 2 Application Paths Found; 1 entry points to a missing file"));
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  const COLORREF black = GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_GT(PixelsOfColourInRow(1, grey), 20);
  EXPECT_EQ(PixelsOfColourInRow(1, black), 0);
  EXPECT_EQ(PixelsOfColourInRow(0, grey), 0);
  EXPECT_GT(PixelsOfColourInRow(0, black), 20);

  ClickRow(1);
  test::PumpMessages();
  EXPECT_EQ(PixelsOfColourInRow(1, grey), 0);
  EXPECT_GT(PixelsOfColourInRow(1, GetSysColor(COLOR_HIGHLIGHTTEXT)), 20);
}

TEST_F(MissingFilesTest, RestingThePointerOnAMarkedRowShowsItsExpandedPath) {
  SeedString("a present.exe", "", Path("present.exe"));
  SeedString("b gone.exe", "", "%VANTRELL_TEST_FOLDER%\\gone.exe", REG_EXPAND_SZ);
  OpenChecking();
  ASSERT_TRUE(WaitForStatus("Ready 2 Application Paths Found; 1 entry points to a missing file"));
  const std::wstring expected = L"File not found: " + fs::path(Path("gone.exe")).wstring();
  PointAtCaption(1);
  EXPECT_TRUE(test::PumpUntil([&] { return ShownTip() == expected; }, "the missing file's hint"));
  PointAtCaption(0);
  EXPECT_TRUE(test::PumpUntil([&] { return ShownTip().empty(); }, "no hint over the present file"));
  PointAtCaption(1);
  EXPECT_TRUE(test::PumpUntil([&] { return ShownTip() == expected; }, "the missing file's hint again"));
}

TEST_F(MissingFilesTest, MarksFollowTheirRowsThroughSortingAndReloads) {
  SeedString("a.exe", "", Path("z.exe"));
  SeedString("b.exe", "", Path("present.exe"));
  SeedString("c.exe", "", Path("m.exe"));
  OpenChecking();
  ASSERT_TRUE(WaitForStatus("Ready 3 Application Paths Found; 2 entries point to missing files"));
  Form().lv1().SortByColumn(1);  // by executable: present, m, z
  EXPECT_EQ(Notes(), (std::vector<std::string>{"File not found: " + Path("m.exe"), "",
                                               "File not found: " + Path("z.exe")}));

  Touch("m.exe");
  fs::remove(Path("present.exe"));
  ClickPicture("image5");
  ASSERT_TRUE(WaitForStatus("List was reloaded and refreshed; 2 entries point to missing files"));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"", "File not found: " + Path("present.exe"),
                                               "File not found: " + Path("z.exe")}));
  // Type-ahead still finds rows by their caption.
  LVFINDINFOA find{LVFI_STRING | LVFI_PARTIAL, "c"};
  EXPECT_EQ(SendMessageA(List(), LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 0);

  // Marks that come after a command's own status leave that status as it is. A typed
  // executable that is not there is asked about first.
  Fill("d", Path("d.exe"), "");
  EXPECT_EQ(ClickPictureAnswering("image2", test::Reply::Enter),
            (std::vector<test::ShownDialog>{{"Confirm", "There is no executable file " + Path("d.exe") +
                                                            "\n\nCreate the Application Path all the same ?"}}));
  const std::string dMissing = "File not found: " + Path("d.exe");
  ASSERT_TRUE(test::PumpUntil([&] {
    const std::vector<std::string> notes = Notes();
    return std::find(notes.begin(), notes.end(), dMissing) != notes.end();
  }, "the created entry's row marked missing"));
  EXPECT_EQ(Status(), "New Application Path Successfully Added");
}

// A look-up that does not answer until released, as a network path that hangs.
struct HangingLookup {
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::atomic<int> asked = 0;
  ~HangingLookup() { CloseHandle(release); }
  FileLookup Lookup() {
    return {[](const std::string& text) { return text; },
            [this](const std::string&) {
              ++asked;
              WaitForSingleObject(release, INFINITE);
              return FileState::Missing;
            }};
  }
};

TEST_F(MissingFilesTest, APathThatHangsHoldsUpNeitherTheWindowNorItsCommands) {
  auto hanging = std::make_shared<HangingLookup>();
  SeedString("a.exe", "", "C:\\hangs\\a.exe");
  OpenChecking(hanging->Lookup());
  ASSERT_TRUE(test::PumpUntil([&] { return hanging->asked == 1; }, "the check to ask about the hanging path"));
  EXPECT_EQ(Status(), "Ready 1 Application Paths Found");

  // Create reloads while the first check still hangs; it voids that check. Its own look-up at
  // the typed executable is waited for a bounded time only, and the question says so.
  Fill("b", "C:\\hangs\\b.exe", "");
  EXPECT_EQ(ClickPictureAnswering("image2", test::Reply::Enter),
            (std::vector<test::ShownDialog>{{"Confirm",
                                             "Could not check whether the executable file C:\\hangs\\b.exe exists."
                                             "\n\nCreate the Application Path all the same ?"}}));
  EXPECT_EQ(Status(), "New Application Path Successfully Added");
  EXPECT_EQ(Form().lv1().Rows().size(), 2u);
  ClickPicture("image5");
  EXPECT_EQ(Status(), "List was reloaded and refreshed");

  // Released, the first check is dropped; the newest one checks both rows and marks them.
  SetEvent(hanging->release);
  EXPECT_TRUE(WaitForStatus("List was reloaded and refreshed; 2 entries point to missing files"));
  EXPECT_EQ(Notes(),
            (std::vector<std::string>{"File not found: C:\\hangs\\a.exe", "File not found: C:\\hangs\\b.exe"}));
  // One for Create's question, one for the voided check, two for the newest.
  EXPECT_EQ(hanging->asked, 4);
}

TEST_F(MissingFilesTest, ClosingTheWindowWhileAPathHangsLeavesNoThreadOrHandle) {
  SeedString("a.exe", "", "C:\\hangs\\a.exe");
  const int threadsBefore = ThreadsOfThisProcess();
  const DWORD handlesBefore = HandlesOfThisProcess();
  auto hanging = std::make_shared<HangingLookup>();
  OpenChecking(hanging->Lookup());
  ASSERT_TRUE(test::PumpUntil([&] { return hanging->asked == 1; }, "the check to ask about the hanging path"));
  EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore + 1);

  form_.reset();  // returns while the path still hangs: the window does not wait for it
  SetEvent(hanging->release);
  EXPECT_TRUE(test::PumpUntil([&] { return ThreadsOfThisProcess() == threadsBefore; }, "the check's thread to end"));
  hanging.reset();
  EXPECT_TRUE(test::PumpUntil([&] { return HandlesOfThisProcess() <= handlesBefore; }, "the check's handles to close"))
      << HandlesOfThisProcess() << " handles, " << handlesBefore << " before";
}

}  // namespace
}  // namespace vantrell
