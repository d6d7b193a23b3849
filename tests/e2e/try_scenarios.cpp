// Scenarios of trying an entry: Run starts the selected command name through the shell, which
// finds it in App Paths; Open Folder opens the folder of the entry's executable in the system's
// file manager; both by their keys, their buttons and the list's shortcut menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "e2e/app_paths_registry.h"
#include "e2e/control_reading.h"
#include "e2e/dialogs.h"
#include "e2e/scenarios.h"
#include "e2e/status_texts.h"
#include "e2e/user_actions.h"
#include "e2e/user_input.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr wchar_t kTried[] = L"vantrell-e2e-try.exe";
constexpr wchar_t kSelectFirst[] = L"You Must Select an Application Path first";
// The shortcut menu is a popup menu of the program.
constexpr wchar_t kMenuClass[] = L"#32768";

std::wstring TempFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return folder;
}

// This driver's own name below the temporary folder: shards run side by side.
std::wstring TempPath(const std::wstring& name) {
  return TempFolder() + L"vantrell-e2e-" + name + L"-" + std::to_wstring(GetCurrentProcessId());
}

// The starts of the target program while it lives: the program, and so each program it starts,
// inherits the variable that names the log the target appends a line to when it starts.
class TargetStarts {
 public:
  TargetStarts() : log_(TempPath(L"starts") + L".log") { SetEnvironmentVariableW(kVariable, log_.c_str()); }
  ~TargetStarts() {
    SetEnvironmentVariableW(kVariable, nullptr);
    DeleteFileW(log_.c_str());
  }
  TargetStarts(const TargetStarts&) = delete;
  TargetStarts& operator=(const TargetStarts&) = delete;

  testing::AssertionResult WaitFor(int count) const {
    return e2e::WaitFor([&] { return Count() >= count; }, "the target's start number " + std::to_string(count))
           << " (" << Count() << " seen)";
  }
  int Count() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(log_.c_str(), GetFileExInfoStandard, &data)) return 0;
    return static_cast<int>(data.nFileSizeLow / kLineLength);
  }

 private:
  static constexpr wchar_t kVariable[] = L"VANTRELL_E2E_START_LOG";
  static constexpr DWORD kLineLength = 8;  // "started\n"
  std::wstring log_;
};

// A copy of the target in a folder of its own, removed with it.
class TargetCopy {
 public:
  explicit TargetCopy(const std::wstring& folder) : folder_(folder), path_(folder + L"\\tried.exe") {
    CreateDirectoryW(folder_.c_str(), nullptr);
    if (!CopyFileW(TargetExePath().c_str(), path_.c_str(), FALSE)) throw std::runtime_error("cannot copy the target");
  }
  ~TargetCopy() {
    DeleteFileW(path_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }
  TargetCopy(const TargetCopy&) = delete;
  TargetCopy& operator=(const TargetCopy&) = delete;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring folder_;
  std::wstring path_;
};

void RightClickAt(POINT at) {
  MovePointerTo(at);
  INPUT press[2] = {};
  press[0].type = press[1].type = INPUT_MOUSE;
  press[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  press[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  SendInput(2, press, sizeof(INPUT));
}

HWND OpenMenu(const MainWindowView& main) {
  for (HWND window : main.Program().OtherWindows()) {
    if (ClassOf(window) == kMenuClass) return window;
  }
  return nullptr;
}

// What the program shows besides its main window, for a failure to name.
std::string OtherWindowsOf(const MainWindowView& main) {
  std::wstring names;
  for (HWND window : main.Program().OtherWindows()) names += L" [" + ClassOf(window) + L" \"" + TextOf(window) + L"\"]";
  return names.empty() ? " none" : testing::PrintToString(names);
}

// Right-clicks the screen point and waits until the shortcut menu opened there takes input. A
// right-click that opened nothing within half a step's deadline is given again, as a person
// would (on a busy machine Wine's list can let one pass).
HWND OpenShortcutMenuAt(const MainWindowView& main, POINT at) {
  RightClickAt(at);
  if (!WaitFor([&] { return OpenMenu(main) != nullptr; }, "the shortcut menu", kDefaultWaitMs / 2) &&
      main.Program().OtherWindows().empty()) {
    RightClickAt(at);
  }
  Require(WaitFor([&] { return OpenMenu(main) != nullptr; }, "the shortcut menu") << ", other windows:"
                                                                                   << OtherWindowsOf(main));
  Require(WaitUntilTheMenuTakesInput(main, "the program to track the shortcut menu"));
  return OpenMenu(main);
}

POINT RowPoint(const MainWindowView& main, int row) {
  const RECT bounds = RowScreenRect(main.Program().Handle(), main.List(), row);
  return {bounds.left + 20, (bounds.top + bounds.bottom) / 2};
}

// Another process cannot ask a menu for its items' places: the first item starts within a
// frame of a few pixels from the top.
POINT FirstItemPoint(HWND menu) {
  const RECT client = ClientScreenRectOf(menu);
  return {(client.left + client.right) / 2, client.top + 6};
}

// The top-level window of any process with exactly this title, waited for; null when none comes.
HWND WaitForTopLevelWindow(const std::wstring& title) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        found = FindWindowW(nullptr, title.c_str());
        return found && IsWindowVisible(found);
      },
      "a window titled by the folder");
  return found;
}

testing::AssertionResult CloseAndWaitUntilGone(HWND window) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitFor([&] { return !IsWindow(window); }, "the folder's window to close");
}

std::wstring Expanded(const std::wstring& text) {
  wchar_t expanded[MAX_PATH] = {};
  ExpandEnvironmentStringsW(text.c_str(), expanded, MAX_PATH);
  return expanded;
}

// The system's own text for an error, as a user reads it in the message.
std::wstring SystemText(DWORD error) {
  wchar_t text[512] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                 static_cast<DWORD>(std::size(text)), nullptr);
  std::wstring message = text;
  message.erase(message.find_last_not_of(L" \r\n") + 1);
  return message;
}

// Answers the message dialog that is to come with Enter, once it shows `text`.
void ExpectMessage(const MainWindowView& main, const wchar_t* caption, const std::wstring& text) {
  HWND message = WaitForMessageDialog(main.Program(), caption);
  ASSERT_TRUE(message) << testing::PrintToString(text);
  EXPECT_EQ(CopiedMessage(message), text);
  PressKey(VK_RETURN);
  EXPECT_TRUE(main.Program().WaitUntilClosed(message));
}

}  // namespace

void RunStartsTheEntryByKeyButtonAndShortcutMenu(Session& session) {
  const TargetStarts starts;
  SeedString(kTried, L"", TargetExePath());
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  const std::wstring started = std::wstring(L"Started ") + kTried;

  PressKeys({VK_CONTROL, 'R'});
  EXPECT_TRUE(starts.WaitFor(1));
  EXPECT_TRUE(main.WaitForStatus(started));

  ClickButton(main, L"&Run");
  EXPECT_TRUE(starts.WaitFor(2));

  HWND menu = OpenShortcutMenuAt(main, RowPoint(main, 0));
  ClickAt(FirstItemPoint(menu));
  EXPECT_TRUE(main.Program().WaitUntilClosed(menu));
  EXPECT_TRUE(starts.WaitFor(3));

  // The keyboard alone: the list's own key for its menu, then the first item.
  FocusListAt(main, 0);
  PressKeys({VK_SHIFT, VK_F10});
  menu = main.Program().WaitForWindow(kMenuClass);
  ASSERT_TRUE(menu);
  ASSERT_TRUE(WaitUntilTheMenuTakesInput(main, "the program to track the shortcut menu"));
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  EXPECT_TRUE(main.Program().WaitUntilClosed(menu));
  EXPECT_TRUE(starts.WaitFor(4));
  // Each way started it once: nothing started it twice.
  main.Program().Settle();
  EXPECT_EQ(starts.Count(), 4);
}

void RunOfAProgramThatIsGoneShowsTheSystemsMessage(Session& session) {
  const std::wstring gone = L"vantrell-e2e-gone-try.exe";
  SeedString(gone, L"", L"C:\\vantrell-e2e-gone\\" + gone);
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  const std::wstring status = main.Status();
  PressKeys({VK_CONTROL, 'R'});
  ExpectMessage(main, L"Error", L"Could not run " + gone + L": " + SystemText(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(main.Status(), status);
}

void RunAndOpenFolderWithoutARowAskForOne(Session& session) {
  const TargetStarts starts;
  SeedString(kTried, L"", TargetExePath());
  MainWindowView& main = session.Start();
  ASSERT_EQ(main.SelectedRow(), -1);
  PressKeys({VK_CONTROL, 'R'});
  ExpectMessage(main, L"Information", kSelectFirst);
  PressKeys({VK_CONTROL, 'E'});
  ExpectMessage(main, L"Information", kSelectFirst);
  ClickButton(main, L"&Open Folder");
  ExpectMessage(main, L"Information", kSelectFirst);

  // Below the rows: the menu opens with every item greyed, and a click on Run starts nothing.
  const RECT list = ClientScreenRectOf(main.List());
  HWND menu = OpenShortcutMenuAt(main, {list.left + 20, list.bottom - 20});
  ClickAt(FirstItemPoint(menu));
  main.Program().Settle();
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(main.Program().WaitUntilClosed(menu));
  main.Program().Settle();
  EXPECT_EQ(starts.Count(), 0);
  EXPECT_TRUE(main.Program().OtherWindows().empty());
  EXPECT_EQ(main.SelectedRow(), -1);
}

void OpenFolderShowsTheExecutablesFolder(Session& session) {
  const std::wstring folderName = L"vantrell-e2e-open-" + std::to_wstring(GetCurrentProcessId());
  const TargetCopy copy(TempFolder() + folderName);
  // Expandable, as installers write it: the window and the status show it expanded.
  SeedString(kTried, L"", L"%TEMP%\\" + folderName + L"\\tried.exe", REG_EXPAND_SZ);
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  const std::wstring opened = L"Opened the folder of " + Expanded(L"%TEMP%\\" + folderName + L"\\tried.exe");

  PressKeys({VK_CONTROL, 'E'});
  HWND folder = WaitForTopLevelWindow(folderName);
  ASSERT_TRUE(folder);
  EXPECT_TRUE(main.WaitForStatus(opened));
  // Once per session: Wine's file manager opens no second window for a folder after the first
  // was closed. The button and the menu are shown to reach the same command by the files
  // they find missing.
  EXPECT_TRUE(CloseAndWaitUntilGone(folder));
}

void OpenFolderNamesTheMissingFileOrFolder(Session& session) {
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring goneFile = std::wstring(windows) + L"\\vantrell-e2e-gone.exe";
  SeedString(L"a-gone-file.exe", L"", goneFile);
  SeedString(L"b-gone-folder.exe", L"", L"C:\\vantrell-e2e-gone\\tool.exe");
  SeedString(L"c-no-path.exe", L"", L"tool.exe");
  MainWindowView& main = session.Start();
  const std::wstring messages[] = {
      L"The file " + goneFile + L" does not exist.",
      L"The folder C:\\vantrell-e2e-gone does not exist.",
      L"The executable path tool.exe is not a full path: there is no folder to open.",
  };
  // Each by another way to the command: its key, its button, the list's shortcut menu.
  SelectRow(main, 0);
  PressKeys({VK_CONTROL, 'E'});
  ExpectMessage(main, L"Information", messages[0]);
  SelectRow(main, 1);
  ClickButton(main, L"&Open Folder");
  ExpectMessage(main, L"Information", messages[1]);
  SelectRow(main, 2);
  HWND menu = OpenShortcutMenuAt(main, RowPoint(main, 2));
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  EXPECT_TRUE(main.Program().WaitUntilClosed(menu));
  ExpectMessage(main, L"Information", messages[2]);
}

void ShortcutMenuDeletesTheRowUnderThePointer(Session& session) {
  SeedString(L"alpha.exe", L"", TargetExePath());
  SeedString(L"bravo.exe", L"", TargetExePath());
  MainWindowView& main = session.Start();
  SelectRow(main, 0);
  // The right-click selects the row under the pointer first and fills the fields from it.
  HWND menu = OpenShortcutMenuAt(main, RowPoint(main, 1));
  EXPECT_EQ(main.SelectedRow(), 1);
  EXPECT_TRUE(main.WaitForFieldText(Field::Name, L"bravo.exe"));
  for (int item = 0; item < 3; ++item) PressKey(VK_DOWN);  // Run, Open Folder, then Delete past the separator
  PressKey(VK_RETURN);
  EXPECT_TRUE(main.Program().WaitUntilClosed(menu));
  HWND question = WaitForMessageDialog(main.Program(), L"Confirm");
  ASSERT_TRUE(question);
  EXPECT_EQ(CopiedMessage(question), L"Delete Application Path bravo.exe ?");
  PressKey(VK_RETURN);
  EXPECT_TRUE(main.WaitForStatus(kDeleted));
  EXPECT_EQ(EntryNames(), std::vector<std::wstring>{L"alpha.exe"});
}

void TryButtonsNameTheirKeysInTheirHints(Session& session) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"&Run", L"Run the selected command as the Run box would (Ctrl+R)"},
      {L"&Open Folder", L"Open the folder of the selected executable with the file selected (Ctrl+E)"},
  };
  MainWindowView& main = session.Start();
  for (const auto& [button, hint] : cases) {
    MovePointerTo(CentreOf(ScreenRectOf(main.List())));
    ASSERT_TRUE(WaitFor([&] { return ShownTip(main.Program()).empty(); }, "no hint over the list"));
    MovePointerTo(CentreOf(ScreenRectOf(CommandButton(main, button))));
    EXPECT_TRUE(WaitFor([&] { return ShownTip(main.Program()) == hint; }, "the button's hint"))
        << testing::PrintToString(ShownTip(main.Program()));
  }
}

void SmallestWindowKeepsTheTryButtonsClearOfCreate(Session& session) {
  // The pictures are 48 pixels wide at the suite's 96 dpi; Create's caption is narrower.
  constexpr int kHalfPicture = 24;
  MainWindowView& main = session.Start();
  ASSERT_TRUE(ToggleMaximised(main.Window()));
  const RECT restored = ScreenRectOf(main.Window());
  DragToSmallest(main);
  ASSERT_TRUE(WaitFor(
      [&] {
        const RECT now = ScreenRectOf(main.Window());
        return !EqualRect(&now, &restored);
      },
      "the window to shrink"));
  main.Program().Settle();
  const RECT strip = ClientScreenRectOf(main.CommandStrip());
  const RECT run = ScreenRectOf(CommandButton(main, L"&Run"));
  const RECT open = ScreenRectOf(CommandButton(main, L"&Open Folder"));
  const std::optional<POINT> create = main.PictureCentre(Picture::Create);
  ASSERT_TRUE(create);
  EXPECT_LE(create->x + kHalfPicture, run.left) << "Create reaches into Run";
  EXPECT_LE(run.right, open.left) << "Run and Open Folder overlap";
  EXPECT_LE(open.right, strip.right) << "Open Folder runs out of its strip";
}

}  // namespace vantrell::e2e
