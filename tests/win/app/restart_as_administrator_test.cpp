// Restart as administrator, for a user who may only read App Paths: the shield button comes with
// the read-only notice, and it or Ctrl+Shift+A starts the program again through the shell's
// "runas" verb with the view shown. Wine elevates nothing, so the start is watched at the
// shell's call: the program asked for is recorded and a stand-in started in its place (it
// records the command line it got), or the call fails as a refused elevation does.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line_arguments.h"
#include "app/restart_arguments.h"
#include "host/store/app_paths_seed.h"
#include "host/store/registry_log_checks.h"
#include "platform/win32/shell_functions.h"
#include "platform/win32/system_function.h"
#include "ui/win32/code_page_text.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/held_root_connector.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pixel_canvas.h"
#include "win/support/pump_until.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;
using test::Reply;

constexpr char kAppPaths32[] = "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths";

std::wstring ThisProgram() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// What the program handed to the shell.
struct StartCall {
  std::wstring verb;
  std::wstring file;
  std::wstring parameters;
  ULONG mask = 0;
};

// How the stood-in shell answers: starts the stand-in (which waits for input, or ends at once),
// or fails with an error as the consent prompt's No does.
struct ShellAnswer {
  bool startStandIn = true;
  DWORD error = 0;
};

std::vector<StartCall> calls;
ShellAnswer answer;
SystemFunction<decltype(&::ShellExecuteExW)> realShellExecuteEx{"shell32.dll", "ShellExecuteExW", FALSE};

std::wstring StandIn() { return (fs::path(ThisProgram()).parent_path() / "restart_target.exe").wstring(); }

BOOL WINAPI StandInShellExecuteEx(SHELLEXECUTEINFOW* start) {
  calls.push_back({start->lpVerb ? start->lpVerb : L"", start->lpFile ? start->lpFile : L"",
                   start->lpParameters ? start->lpParameters : L"", start->fMask});
  if (!answer.startStandIn) {
    SetLastError(answer.error);
    return FALSE;
  }
  // The verb stays: Wine starts a program with "runas" as with the default verb.
  const std::wstring standIn = StandIn();
  start->lpFile = standIn.c_str();
  const BOOL started = realShellExecuteEx(start);
  start->lpFile = nullptr;
  return started;
}

// The arguments of a command line as the platform splits them.
std::vector<std::wstring> SplitCommandLine(const std::wstring& line) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(line.c_str(), &count);
  std::vector<std::wstring> split(arguments, arguments + count);
  LocalFree(arguments);
  return split;
}

class RestartAsAdministratorTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    calls.clear();
    answer = {};
    record_ = fs::temp_directory_path() / "vantrell-restart-record.txt";
    fs::remove(record_);
    SetEnvironmentVariableW(L"VANTRELL_RESTART_RECORD", record_.wstring().c_str());
    SetEnvironmentVariableW(L"VANTRELL_RESTART_TARGET_ENDS", nullptr);
  }
  void TearDown() override {
    EndStandIn();
    form_.reset();
    fs::remove(record_);
    SetEnvironmentVariableW(L"VANTRELL_RESTART_RECORD", nullptr);
    SetEnvironmentVariableW(L"VANTRELL_RESTART_TARGET_ENDS", nullptr);
    SetEnvironmentVariableW(L"VANTRELL_RESTART_TARGET_HOLD", nullptr);
    MainWindowFixture::TearDown();
  }

  // The window over App Paths with one entry, which this user may only read when `readOnly`.
  MemoryRegistryApi& OpenWith(bool readOnly) {
    auto memory = std::make_unique<MemoryRegistryApi>();
    // The 32-bit programs' view has a key of its own here, as on 64-bit Windows before 7.
    for (const std::string& appPaths : {std::string(test::kAppPaths), std::string(kAppPaths32)}) {
      memory->SeedString(kHKeyLocalMachine, appPaths + "\\a.exe", "", "C:\\a.exe");
      if (readOnly) test::GrantOnlyReading(*memory, appPaths);
    }
    MemoryRegistryApi& opened = UseMemory(std::move(memory));
    Open();
    return opened;
  }

  BitBtn& Button() { return Form().Get<BitBtn>("btnRestartAsAdministrator"); }

  // The three ways a user asks for the restart; named in the cases' table.
 public:
  void PressControlShiftA() {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = keys[VK_LCONTROL] = keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    SetKeyboardState(keys);
    SetFocus(List());
    PostMessageW(List(), WM_KEYDOWN, 'A', 1);
    PostMessageW(List(), WM_KEYUP, 'A', static_cast<LPARAM>(0xC0000001u));
    test::PumpMessages();
    keys[VK_CONTROL] = keys[VK_LCONTROL] = keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
    SetKeyboardState(keys);
  }

  void ClickButton() {
    RECT button{};
    GetClientRect(Button().Handle(), &button);
    test::ClickAt(Button().Handle(), button.right / 2, button.bottom / 2);
    test::PumpMessages();
  }

  // The caption's mnemonic, as the keyboard sends it with Alt held.
  void PressAltA() {
    SetFocus(List());
    PostMessageW(List(), WM_SYSCHAR, 'a', static_cast<LPARAM>(1u << 29));
    test::PumpMessages();
  }

 protected:
  // The process id and the arguments (after the program's own) the stand-in recorded, once it has.
  std::optional<std::vector<std::wstring>> RecordedArguments() {
    if (!test::PumpUntil([&] { return fs::exists(record_); }, "the started program's record")) return std::nullopt;
    std::ifstream in(record_, std::ios::binary);
    std::string pid, line;
    std::getline(in, pid);
    std::getline(in, line, '\0');
    standInPid_ = static_cast<DWORD>(std::stoul(pid));
    std::vector<std::wstring> arguments = SplitCommandLine(WideText(line));
    arguments.erase(arguments.begin());
    return arguments;
  }

  void EndStandIn() {
    if (standInPid_ == 0) return;
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, standInPid_)) {
      TerminateProcess(process, 0);
      WaitForSingleObject(process, INFINITE);
      CloseHandle(process);
    }
    standInPid_ = 0;
  }

  fs::path record_;
  DWORD standInPid_ = 0;
};

TEST_F(RestartAsAdministratorTest, TheShieldButtonComesOnlyWithTheReadOnlyNotice) {
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "writable");
    OpenWith(readOnly);
    EXPECT_EQ(IsWindowVisible(Button().Handle()) != FALSE, readOnly);
    EXPECT_EQ(Status().find("read-only") != std::string::npos, readOnly);
  }
  // Between Refresh List and Create, clear of both, with its key in its hint.
  const Bounds button = Button().GetBounds();
  EXPECT_GT(button.left, Form().Get<Control>("lbl5").GetBounds().Right());
  EXPECT_GT(button.left, Form().Get<Control>("image5").GetBounds().Right());
  EXPECT_LT(button.Right(), Form().Get<Control>("image2").GetBounds().left);
  EXPECT_NE(Button().Hint().find("(Ctrl+Shift+A)"), std::string::npos);
  // The shield is the button's one coloured part: its face, caption and frame are greys.
  RedrawWindow(Button().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT face{};
  GetClientRect(Button().Handle(), &face);
  test::PixelCanvas canvas(face.right, face.bottom, RGB(0, 0, 0));
  canvas.CopyFromWindow(Button().Handle());
  const int coloured = canvas.Count(face, [](COLORREF pixel) {
    const int channels[] = {test::Red(pixel), test::Green(pixel), test::Blue(pixel)};
    return *std::max_element(std::begin(channels), std::end(channels)) -
               *std::min_element(std::begin(channels), std::end(channels)) > 80;
  });
  EXPECT_GT(coloured, 20);
}

TEST_F(RestartAsAdministratorTest, StartsTheProgramAgainElevatedOnTheViewShownAndClosesOnceItStarted) {
  struct Case {
    const char* how;
    AppPathsView view;  // shown when the restart is asked for
    void (RestartAsAdministratorTest::*ask)();
    std::vector<std::wstring> arguments;
  };
  const Case cases[] = {
      {"button, This computer", AppPathsView::Machine, &RestartAsAdministratorTest::ClickButton,
       {L"--view", L"machine"}},
      {"Ctrl+Shift+A, 32-bit programs", AppPathsView::Machine32Bit, &RestartAsAdministratorTest::PressControlShiftA,
       {L"--view", L"machine32"}},
      {"Alt+A, This computer", AppPathsView::Machine, &RestartAsAdministratorTest::PressAltA, {L"--view", L"machine"}},
  };
  const SystemFunctionReplacement<decltype(&::ShellExecuteExW)> shell(shell32::ShellExecuteExW,
                                                                       &StandInShellExecuteEx);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    calls.clear();
    fs::remove(record_);
    const MemoryRegistryApi& memory = OpenWith(true);
    Form().ShowView(c.view);
    ASSERT_TRUE(WaitForList());
    ASSERT_TRUE(IsWindowVisible(Button().Handle()));
    (this->*c.ask)();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].verb, L"runas");
    EXPECT_EQ(calls[0].file, ThisProgram());
    EXPECT_TRUE(calls[0].mask & SEE_MASK_NOCLOSEPROCESS);
    EXPECT_EQ(RecordedArguments(), c.arguments);
    // It waits for the new window, then this one goes.
    EXPECT_TRUE(test::PumpUntil([&] { return !IsWindowVisible(Window()); }, "this window closed"));
    EXPECT_EQ(test::WriteCount(memory), 0u);
    EndStandIn();
  }
}

TEST_F(RestartAsAdministratorTest, ARefusedOrFailedStartLeavesTheWindowAsItWas) {
  struct Case {
    const char* how;
    ShellAnswer answer;
    bool ends;  // the stand-in ends before showing a window
    std::string status;
    bool errorBox;
  };
  const std::string readOnlyStatus = "Ready 1 Application Paths Found (read-only: run as administrator to change them)";
  const Case cases[] = {
      {"cancelled", {false, ERROR_CANCELLED}, false, readOnlyStatus, true},
      {"refused", {false, ERROR_ACCESS_DENIED}, false, readOnlyStatus, true},
      {"ended at once", {true, 0}, true,
       "Vantrell as administrator ended before it showed its window; this window stays", false},
  };
  const SystemFunctionReplacement<decltype(&::ShellExecuteExW)> shell(shell32::ShellExecuteExW,
                                                                       &StandInShellExecuteEx);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    answer = c.answer;
    SetEnvironmentVariableW(L"VANTRELL_RESTART_TARGET_ENDS", c.ends ? L"1" : nullptr);
    const MemoryRegistryApi& memory = OpenWith(true);
    ClickRow("a.exe");
    std::vector<test::ShownDialog> shown;
    {
      test::DialogReplies replies(Reply::Enter);
      Button().Click();
      shown = replies.Shown();
    }
    ASSERT_EQ(shown.size(), c.errorBox ? 1u : 0u);
    if (c.errorBox) {
      // The system's own message for the error, after what failed.
      wchar_t message[256] = {};
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, c.answer.error, 0, message,
                     256, nullptr);
      std::string system = AnsiText(message);
      while (!system.empty() && (system.back() == '\n' || system.back() == '\r' || system.back() == '.')) system.pop_back();
      ASSERT_FALSE(system.empty());
      EXPECT_EQ(shown[0].message.rfind("Could not restart Vantrell as administrator: ", 0), 0u) << shown[0].message;
      EXPECT_NE(shown[0].message.find(system), std::string::npos) << shown[0].message;
    }
    // The start's outcome comes once the wait for the new window is over.
    EXPECT_TRUE(test::PumpUntil([&] { return Status() == c.status; }, c.status)) << Status();
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_TRUE(IsWindowVisible(Button().Handle()));
    EXPECT_EQ(Fields(), (std::vector<std::string>{"a.exe", "C:\\a.exe", ""}));
    EXPECT_EQ(test::WriteCount(memory), 0u);
  }
}

TEST_F(RestartAsAdministratorTest, WhileTheNewOneStartsThisWindowStaysUsableAndStartsNoSecond) {
  const SystemFunctionReplacement<decltype(&::ShellExecuteExW)> shell(shell32::ShellExecuteExW,
                                                                       &StandInShellExecuteEx);
  // The stand-in holds back its window until this event is set.
  const std::wstring holdName = L"vantrell-restart-hold-" + std::to_wstring(GetCurrentProcessId());
  const HANDLE hold = CreateEventW(nullptr, TRUE, FALSE, holdName.c_str());
  ASSERT_NE(hold, nullptr);
  SetEnvironmentVariableW(L"VANTRELL_RESTART_TARGET_HOLD", holdName.c_str());
  OpenWith(true);
  ClickButton();
  ASSERT_TRUE(RecordedArguments());
  EXPECT_EQ(Status(), "Starting Vantrell as administrator...");
  // The window answers its user meanwhile, and a second ask starts nothing more.
  ClickRow("a.exe");
  EXPECT_EQ(Fields(), (std::vector<std::string>{"a.exe", "C:\\a.exe", ""}));
  PressControlShiftA();
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(Status(), "Starting Vantrell as administrator...");
  EXPECT_TRUE(IsWindowVisible(Window()));

  SetEvent(hold);
  EXPECT_TRUE(test::PumpUntil([&] { return !IsWindowVisible(Window()); }, "this window closed"));
  SetEnvironmentVariableW(L"VANTRELL_RESTART_TARGET_HOLD", nullptr);
  CloseHandle(hold);
}

TEST_F(RestartAsAdministratorTest, WhileAnotherComputerIsShownTheNewOneConnectsToIt) {
  const SystemFunctionReplacement<decltype(&::ShellExecuteExW)> shell(shell32::ShellExecuteExW,
                                                                       &StandInShellExecuteEx);
  auto owned = std::make_unique<MemoryRegistryApi>();
  const std::string otherAppPaths = std::string("Computers\\ALPHA\\") + test::kAppPaths;
  owned->SeedString(kHKeyLocalMachine, otherAppPaths + "\\b.exe", "", "C:\\b.exe");
  test::GrantOnlyReading(*owned, otherAppPaths);
  MemoryRegistryApi& memory = UseMemory(std::move(owned));
  test::HeldRootConnector connector;
  RegKey otherRoot = 0;
  ASSERT_EQ(memory.OpenKeyEx(kHKeyLocalMachine, "Computers\\ALPHA", reg::kKeyAllAccess, &otherRoot), reg::kSuccess);
  connector.Add(otherRoot, false);
  Open(std::nullopt, connector.Connector());
  // This computer's App Paths may be changed: the notice and its button come with the other's.
  ASSERT_FALSE(IsWindowVisible(Button().Handle()));
  Form().ConnectTo("ALPHA");
  ASSERT_TRUE(test::PumpUntil([&] { return IsWindowVisible(Button().Handle()) != FALSE; }, "the other's notice"));
  ClickButton();
  EXPECT_EQ(RecordedArguments(), (std::vector<std::wstring>{L"--view", L"machine", L"--computer", L"ALPHA"}));
  EXPECT_TRUE(test::PumpUntil([&] { return !IsWindowVisible(Window()); }, "this window closed"));
}

TEST_F(RestartAsAdministratorTest, WithoutTheNoticeTheKeyStartsNothing) {
  const SystemFunctionReplacement<decltype(&::ShellExecuteExW)> shell(shell32::ShellExecuteExW,
                                                                       &StandInShellExecuteEx);
  OpenWith(false);
  PressControlShiftA();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST(RestartArgumentsReadBack, ThePlatformsParserGivesBackEachComputerName) {
  const std::string names[] = {"SERVER7", "build host", "say \"hi\"", "ends \\", "back\\\\slash \"q\"\\",
                               "Ζεύς 服務器", "", "tab\there"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::wstring line = L"vantrell.exe " + WideText(RestartArguments(AppPathsView::CurrentUser, name));
    const std::vector<std::wstring> expected =
        name.empty() ? std::vector<std::wstring>{L"vantrell.exe", L"--view", L"user"}
                     : std::vector<std::wstring>{L"vantrell.exe", L"--view", L"user", L"--computer", WideText(name)};
    EXPECT_EQ(SplitCommandLine(line), expected);
  }
}

// What the restarted program reads from its command line: the view and the computer shown.
TEST(RestartArgumentsReadBack, TheProgramsParserGivesBackTheViewAndTheComputer) {
  for (const AppPathsView view : kAppPathsViews) {
    for (const std::string name : {"SERVER7", "Ζεύς-01", "--view", ""}) {
      SCOPED_TRACE(name + " in view " + std::to_string(static_cast<int>(view)));
      std::vector<std::string> arguments;
      for (const std::wstring& argument : SplitCommandLine(L"vantrell.exe " + WideText(RestartArguments(view, name)))) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, argument.c_str(), -1, nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(bytes), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argument.c_str(), -1, text.data(), bytes, nullptr, nullptr);
        text.pop_back();
        arguments.push_back(text);
      }
      arguments.erase(arguments.begin());
      const ParsedCommandLine parsed = ParseCommandLine(arguments);
      ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
      EXPECT_EQ(parsed.command->verb, CommandVerb::Window);
      EXPECT_EQ(parsed.command->view, view);
      EXPECT_EQ(parsed.command->computer, name.empty() ? std::nullopt : std::optional<std::string>(name));
    }
  }
}

}  // namespace
}  // namespace vantrell
