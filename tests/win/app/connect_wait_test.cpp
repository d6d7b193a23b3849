// The wait for another computer is off the window's thread: while a connector the test holds
// has not answered, the window shows the computer shown before, says it is connecting and
// takes commands; a later connect or Ctrl+Shift+K drops the late answer and closes its root,
// and closing the window waits for no answer. The View selector names the computer shown.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/forwarding_registry_api.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/held_root_connector.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pump_until.h"

namespace vantrell {
namespace {

constexpr char kOtherRoot[] = "Computers\\ALPHA";

// This computer's registry as the window uses it, noting each key closed through it: the
// connection's dropped roots are closed here, from whichever thread drops them.
class ClosesNoted : public ForwardingRegistryApi {
 public:
  using ForwardingRegistryApi::ForwardingRegistryApi;

  RegStatus CloseKey(RegKey key) override {
    const RegStatus status = ForwardingRegistryApi::CloseKey(key);
    const std::lock_guard<std::mutex> lock(mutex_);
    closed_.push_back(key);
    return status;
  }

  bool Closed(RegKey key) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::find(closed_.begin(), closed_.end(), key) != closed_.end();
  }

 private:
  std::mutex mutex_;
  std::vector<RegKey> closed_;
};

std::string WindowText(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

class ConnectWaitTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    memory_.SeedString(kHKeyLocalMachine, test::EntryPath("local.exe"), "", "C:\\local.exe");
    memory_.SeedString(kHKeyLocalMachine, std::string(kOtherRoot) + "\\" + test::EntryPath("remote.exe"), "",
                       "C:\\remote.exe");
    registry_.Use(noted_);
  }

  // A root of the other computer for the connector's next call, opened here on the test's thread.
  RegKey AddRoot(bool held) {
    RegKey root = 0;
    EXPECT_EQ(memory_.OpenKeyEx(kHKeyLocalMachine, kOtherRoot, reg::kKeyAllAccess, &root), reg::kSuccess);
    connector_.Add(root, held);
    return root;
  }

  void OpenWindow() {
    Open(std::nullopt, connector_.Connector());
    ASSERT_EQ(Captions(), std::vector<std::string>{"local.exe"});
  }

  std::string Caption(const char* control) { return WindowText(Form().Get<WinControl>(control).Handle()); }

  // Once the connection's thread ended, its dropped root is closed, there or here.
  bool ClosedOnceEnded(std::size_t call, RegKey root) {
    test::PumpMessages();
    return connector_.WaitUntilCallerEnded(call) && noted_.Closed(root);
  }

 public:
  // The two ways to supersede a connection not answered yet; named in the cases' table.
  void ConnectAgain() { Form().ConnectTo("ALPHA"); }
  void BackToThisComputer() { Form().ShowThisComputer(); }

 protected:
  MemoryRegistryApi memory_;
  ClosesNoted noted_{memory_};
  test::HeldRootConnector connector_;
};

TEST_F(ConnectWaitTest, ASupersededConnectionsLateAnswerIsDroppedAndItsRootClosed) {
  struct Case {
    const char* how;
    void (ConnectWaitTest::*supersede)();
    bool connectedAfter;
  };
  const Case cases[] = {
      {"connect again", &ConnectWaitTest::ConnectAgain, true},
      {"back to this computer", &ConnectWaitTest::BackToThisComputer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const RegKey first = AddRoot(true);
    // The second answer only for a second connect: the connector's calls go on from case to case.
    const RegKey second = c.connectedAfter ? AddRoot(true) : 0;
    const std::size_t call = connector_.Names().size();
    OpenWindow();
    Form().ConnectTo("\\\\ALPHA");
    EXPECT_EQ(Status(), "Connecting to ALPHA...");
    // The window takes commands meanwhile, on the computer shown before.
    ClickRow("local.exe");
    EXPECT_EQ(Fields(), (std::vector<std::string>{"local.exe", "C:\\local.exe", ""}));
    EXPECT_EQ(Caption("btnComputer"), "This computer");

    (this->*c.supersede)();
    connector_.Release(call);
    ASSERT_TRUE(ClosedOnceEnded(call, first));
    if (c.connectedAfter) {
      EXPECT_FALSE(noted_.Closed(second));
      connector_.Release(call + 1);
      ASSERT_TRUE(test::PumpUntil([&] { return Caption("btnComputer") == "ALPHA"; }, "the second answer taken"));
      EXPECT_EQ(Captions(), std::vector<std::string>{"remote.exe"});
      EXPECT_EQ(Status(), "Ready 1 Application Paths Found on ALPHA");
    } else {
      test::PumpMessages();
      EXPECT_EQ(Caption("btnComputer"), "This computer");
      EXPECT_EQ(Captions(), std::vector<std::string>{"local.exe"});
      EXPECT_EQ(Status(), "Ready 1 Application Paths Found");
    }
    form_.reset();
    // The root in use was closed with the window; nothing else stays open.
    EXPECT_EQ(memory_.OpenHandleCount(), 0u);
  }
  EXPECT_EQ(connector_.Names(), (std::vector<std::u16string>(3, u"\\\\ALPHA")));
}

TEST_F(ConnectWaitTest, ClosingTheWindowWaitsForNoAnswerAndALateRootIsClosed) {
  const RegKey root = AddRoot(true);
  OpenWindow();
  Form().ConnectTo("ALPHA");
  // The window goes while the connection is held: it returns without the answer.
  form_.reset();
  EXPECT_FALSE(noted_.Closed(root));
  connector_.Release(0);
  ASSERT_TRUE(ClosedOnceEnded(0, root));
  EXPECT_EQ(memory_.OpenHandleCount(), 0u);
}

TEST_F(ConnectWaitTest, AnAnswerWaitsForTheCommandWhoseDialogIsOpen) {
  AddRoot(true);
  OpenWindow();
  Form().ConnectTo("ALPHA");
  ClickRow("local.exe");
  // The answer comes while Delete's question is open: the question is about this computer's
  // entry, and the switch comes only once the command is over.
  bool released = false;
  std::string computerWhileAsked;
  test::ModalAnswerer answerer([&](HWND window) {
    if (released || !test::FindMessageDialog(window)) return false;
    released = true;
    connector_.Release(0);
    EXPECT_TRUE(connector_.WaitUntilCallerEnded(0));
    test::PumpMessages();
    computerWhileAsked = Caption("btnComputer");
    test::SendReply(window, test::Reply::Escape);
    return true;
  });
  ClickPicture("image4");
  ASSERT_TRUE(released);
  EXPECT_EQ(computerWhileAsked, "This computer");
  EXPECT_TRUE(memory_.HasKey(kHKeyLocalMachine, test::EntryPath("local.exe")));
  ASSERT_TRUE(test::PumpUntil([&] { return Caption("btnComputer") == "ALPHA"; }, "the answer taken after"));
  EXPECT_EQ(Captions(), std::vector<std::string>{"remote.exe"});
}

TEST_F(ConnectWaitTest, TheViewSelectorNamesTheComputerShownAndOffersNoCurrentUserThere) {
  AddRoot(false);
  OpenWindow();
  const HWND selector = Form().Get<WinControl>("btnView").Handle();
  const auto pressEnd = [&] {
    PostMessageA(selector, WM_KEYDOWN, VK_END, 1);
    test::PumpMessages();
  };
  const std::string hintHere = Form().Get<Control>("btnView").Hint();
  Form().ConnectTo("ALPHA");
  ASSERT_TRUE(test::PumpUntil([&] { return Caption("btnComputer") == "ALPHA"; }, "the answer taken"));
  EXPECT_EQ(Caption("btnView"), "ALPHA");
  const std::string hintThere = Form().Get<Control>("btnView").Hint();
  EXPECT_NE(hintThere.find("Current user: this computer's only"), std::string::npos) << hintThere;
  EXPECT_LT(hintThere.size(), 80u);
  // The last item there is the 32-bit programs' view.
  pressEnd();
  EXPECT_EQ(Caption("btnView"), "ALPHA, 32-bit programs");

  Form().ShowThisComputer();
  EXPECT_EQ(Caption("btnView"), "This computer, 32-bit programs");
  EXPECT_EQ(Form().Get<Control>("btnView").Hint(), hintHere);
  pressEnd();
  EXPECT_EQ(Caption("btnView"), "Current user");
}

}  // namespace
}  // namespace vantrell
