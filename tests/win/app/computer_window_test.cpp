// The window connected to another computer: over an in-memory registry whose calls each cost a
// few milliseconds, as a distant one's do, every command acts on that computer's App Paths, the
// title strip and the status name it, undo stays with the computer each change was made on, and
// what only this computer can do is refused.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/win32/system_message.h"
#include "support/delayed_registry/delayed_registry.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pump_until.h"

namespace vantrell {
namespace {

using test::Reply;

constexpr RegStatus kBadNetPath = 53;  // ERROR_BAD_NETPATH
constexpr char kOther[] = "ALPHA";

// Where the other computer's machine root is kept in the one in-memory registry.
std::string OtherRoot() { return std::string("Computers\\") + kOther; }
std::string OtherEntryPath(const std::string& name) { return OtherRoot() + "\\" + test::EntryPath(name); }

std::u16string Upper(std::u16string text) {
  for (char16_t& c : text) c = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
  return text;
}

std::string WindowText(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class ComputerWindowTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    memory_.SeedString(kHKeyLocalMachine, test::EntryPath("local.exe"), "", "C:\\local.exe");
    memory_.SeedString(kHKeyLocalMachine, OtherEntryPath("remote.exe"), "", "C:\\remote.exe");
    memory_.SeedString(kHKeyCurrentUser, test::EntryPath("mine.exe"), "", "C:\\mine.exe");
    // This user's own entry of the other computer's name hides nothing there.
    memory_.SeedString(kHKeyCurrentUser, test::EntryPath("remote.exe"), "", "C:\\remote.exe");
    registry_.Use(delayed_);
    OpenWindow(std::nullopt);
  }

  void OpenWindow(std::optional<FileLookup> files) {
    form_.reset();
    form_ = std::make_unique<TForm1>(registry_, std::move(files),
                                     [this](const std::u16string& computer, RegKey root, RegKey* result) {
                                       connected_.push_back(computer);
                                       if (Upper(computer) != u"\\\\ALPHA") return kBadNetPath;
                                       return memory_.OpenKeyEx(root, OtherRoot().c_str(), reg::kKeyAllAccess, result);
                                     });
    form_->Create();
    form_->Show();
    EXPECT_TRUE(WaitForList());
  }

  // Connects as the window's command does, and waits until the answer was taken.
  void Connect(const std::string& computer) {
    Form().ConnectTo(computer);
    EXPECT_TRUE(test::PumpUntil([&] { return !Holds(Status(), "Connecting to "); }, "the connection's answer"));
    EXPECT_TRUE(WaitForList());
  }
  void ShowView(AppPathsView view) {
    Form().ShowView(view);
    EXPECT_TRUE(WaitForList());
  }
  // Back to this computer, as Ctrl+Shift+K does, once its list is in.
  void ShowThisComputer() {
    Form().ShowThisComputer();
    EXPECT_TRUE(WaitForList());
  }

  std::string ComputerButtonText() { return WindowText(Form().Get<WinControl>("btnComputer").Handle()); }

  bool OtherHas(const std::string& name) { return memory_.HasKey(kHKeyLocalMachine, OtherEntryPath(name)); }
  bool LocalHas(const std::string& name) { return memory_.HasKey(kHKeyLocalMachine, test::EntryPath(name)); }

  void CreateEntry(const std::string& name) {
    Fill(name, "C:\\" + name, "");
    ClickPicture("image2");
  }

  std::vector<test::ShownDialog> AnsweringEnter(const std::function<void()>& step) {
    test::DialogReplies replies(Reply::Enter);
    step();
    EXPECT_FALSE(replies.WatchdogFired());
    return replies.Shown();
  }

  MemoryRegistryApi memory_;
  DelayedRegistryApi delayed_{memory_, std::chrono::milliseconds(2)};
  std::vector<std::u16string> connected_;
};

TEST_F(ComputerWindowTest, ConnectedTheListTitleAndStatusAreTheOtherComputers) {
  ASSERT_EQ(Captions(), std::vector<std::string>{"local.exe"});
  EXPECT_EQ(ComputerButtonText(), "This computer");
  Connect(kOther);
  EXPECT_EQ(connected_, std::vector<std::u16string>{u"\\\\ALPHA"});
  EXPECT_EQ(Captions(), std::vector<std::string>{"remote.exe"});
  EXPECT_EQ(ComputerButtonText(), kOther);
  EXPECT_EQ(Status(), "Ready 1 Application Paths Found on ALPHA");

  ShowThisComputer();
  EXPECT_EQ(Captions(), std::vector<std::string>{"local.exe"});
  EXPECT_EQ(ComputerButtonText(), "This computer");
  EXPECT_EQ(Status(), "Ready 1 Application Paths Found");
  // The other computer's root was closed; nothing else stays open.
  EXPECT_EQ(memory_.OpenHandleCount(), 0u);
}

TEST_F(ComputerWindowTest, CreateDeleteAndUndoActOnTheComputerConnected) {
  Connect(kOther);
  const std::uint64_t callsBefore = delayed_.Calls();
  CreateEntry("new.exe");
  EXPECT_TRUE(OtherHas("new.exe"));
  EXPECT_FALSE(LocalHas("new.exe"));
  ClickRow("remote.exe");
  AnsweringEnter([&] { ClickPicture("image4"); });
  EXPECT_FALSE(OtherHas("remote.exe"));
  EXPECT_TRUE(LocalHas("local.exe"));
  EXPECT_EQ(Captions(), std::vector<std::string>{"new.exe"});

  Form().UndoLastChange();
  EXPECT_EQ(Status(), "Undone: the deletion of remote.exe on ALPHA");
  EXPECT_TRUE(OtherHas("remote.exe"));
  Form().UndoLastChange();
  EXPECT_FALSE(OtherHas("new.exe"));
  EXPECT_EQ(Captions(), std::vector<std::string>{"remote.exe"});
  // Every step went through the slow registry.
  EXPECT_GT(delayed_.Calls(), callsBefore);
  EXPECT_EQ(memory_.SubKeyNames(kHKeyLocalMachine, test::kAppPaths), std::vector<std::string>{"local.exe"});
}

TEST_F(ComputerWindowTest, UndoStaysWithTheComputerEachChangeWasMadeOn) {
  CreateEntry("here.exe");
  ASSERT_TRUE(LocalHas("here.exe"));
  Connect(kOther);
  Form().UndoLastChange();
  EXPECT_EQ(Status(), "No change to undo");
  EXPECT_TRUE(LocalHas("here.exe"));
  CreateEntry("there.exe");

  ShowThisComputer();
  Form().UndoLastChange();
  EXPECT_FALSE(LocalHas("here.exe"));
  EXPECT_TRUE(OtherHas("there.exe"));
  // Back on the other computer, its own change is there to undo.
  // The same computer in other letters: computer names are compared without regard to case.
  Connect("\\\\alpha");
  Form().UndoLastChange();
  EXPECT_FALSE(OtherHas("there.exe"));
}

TEST_F(ComputerWindowTest, AComputerThatCannotBeReachedIsSaidAndNothingChanges) {
  const std::string before = Status();
  const auto shown = AnsweringEnter([&] { Connect("NOWHERE"); });
  std::string reason = SystemMessage(static_cast<DWORD>(kBadNetPath));
  reason = reason.substr(0, reason.find_last_not_of(" \r\n") + 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "Could not connect to NOWHERE: " + reason + (reason.ends_with(".") ? "" : "."));
  EXPECT_EQ(Captions(), std::vector<std::string>{"local.exe"});
  EXPECT_EQ(ComputerButtonText(), "This computer");
  EXPECT_EQ(Status(), before);

  Connect(kOther);
  AnsweringEnter([&] { Connect("NOWHERE"); });
  EXPECT_EQ(Captions(), std::vector<std::string>{"remote.exe"});
  EXPECT_EQ(ComputerButtonText(), kOther);
}

TEST_F(ComputerWindowTest, TheCurrentUsersViewIsThisComputersOnly) {
  ShowView(AppPathsView::CurrentUser);
  ASSERT_EQ(Captions(), (std::vector<std::string>{"mine.exe", "remote.exe"}));
  // Connecting shows the other computer's machine App Paths instead.
  Connect(kOther);
  EXPECT_EQ(Captions(), std::vector<std::string>{"remote.exe"});
  const auto shown = AnsweringEnter([&] { ShowView(AppPathsView::CurrentUser); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(Holds(shown[0].message, "Current user App Paths is this computer's own")) << shown[0].message;
  EXPECT_EQ(Captions(), std::vector<std::string>{"remote.exe"});
  ShowThisComputer();
  ShowView(AppPathsView::CurrentUser);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"mine.exe", "remote.exe"}));
}

TEST_F(ComputerWindowTest, RunAndOpenFolderSayTheyActOnThisComputerOnly) {
  Connect(kOther);
  ClickRow("remote.exe");
  for (const auto& command : {std::function<void()>([&] { Form().RunSelected(); }),
                              std::function<void()>([&] { Form().OpenSelectedFolder(); })}) {
    const auto shown = AnsweringEnter(command);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(Holds(shown[0].message, "works with this computer's entries only")) << shown[0].message;
    EXPECT_TRUE(Holds(shown[0].message, "ALPHA")) << shown[0].message;
  }
}

TEST_F(ComputerWindowTest, NoEntryOfAnotherComputerIsCheckedForAMissingFile) {
  // Every file is missing to this lookup, which notes each path it is asked about.
  std::mutex asked;
  std::vector<std::string> paths;
  OpenWindow(FileLookup{[](const std::string& text) { return text; },
                        [&](const std::string& path) {
                          const std::lock_guard<std::mutex> lock(asked);
                          paths.push_back(path);
                          return FileState::Missing;
                        }});
  const auto missingCounted = [&] { return Holds(Status(), "1 entry points to a missing file"); };
  ASSERT_TRUE(test::PumpUntil(missingCounted, "this computer's missing file counted"));
  Connect(kOther);
  EXPECT_EQ(Status(), "Ready 1 Application Paths Found on ALPHA");
  ShowThisComputer();
  // The checks are made in turn: once this computer's is counted again, any of the other's
  // would have been made before it.
  ASSERT_TRUE(test::PumpUntil(missingCounted, "this computer's missing file counted again"));
  const std::lock_guard<std::mutex> lock(asked);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "C:\\remote.exe"), 0) << "the other computer's path was checked";
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "C:\\local.exe"), 2);
}

}  // namespace
}  // namespace vantrell
