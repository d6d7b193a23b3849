// PickFolder with the real Browse For Folder dialog: what it opens with, what it hands back,
// and what it leaves behind (enabled windows, the error mode).
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/directory_rules.h"
#include "controls/win32/pick_folder.h"
#include "win/controls/field_fixture.h"
#include "win/controls/picker_view.h"
#include "win/support/gui_test.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

using Strings = std::vector<std::string>;

// What the dialog showed and was asked for when it had opened, and what PickFolder gave back.
struct PickOutcome {
  bool result = false;
  test::FolderPickerView view;
  Strings selectionRequests;
  UINT errorModeWhileOpen = 0;
  bool otherWindowEnabledWhileOpen = true;
};

class PickFolderTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    other_ = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    test::PumpMessages();
  }
  void TearDown() override {
    DestroyWindow(other_);
    WindowFixture::TearDown();
  }

  // PickFolder on `directory`, with `answer` answering the dialog.
  PickOutcome Pick(std::string& directory, const std::function<bool(HWND)>& answer) {
    PickOutcome outcome;
    test::SelectionRequests requests;
    test::RunDialog([&] { outcome.result = PickFolder("", "rfDesktop", directory, nullptr); }, test::IsFolderPicker,
                    [&](HWND dialog) {
                      outcome.view = test::ReadFolderPicker(dialog);
                      outcome.selectionRequests = requests.Sent();
                      outcome.errorModeWhileOpen = GetErrorMode();
                      outcome.otherWindowEnabledWhileOpen = IsWindowEnabled(other_);
                    },
                    answer);
    return outcome;
  }

  HWND other_ = nullptr;
  test::ScratchFolder scratch_;
};

TEST_F(PickFolderTest, PreselectsAnExistingFolderAndReturnsItOnOk) {
  const std::string deep = scratch_.MakeFolder("one\\two\\three");
  std::string directory = deep;
  const UINT errorMode = GetErrorMode();
  const PickOutcome outcome = Pick(directory, test::ConfirmFolderPicker);
  EXPECT_EQ(outcome.selectionRequests, Strings{deep});
  EXPECT_TRUE(outcome.result);
  // Wine now and then ignores the selection asked for while the dialog initialises; when
  // the tree shows it, OK hands it back.
  if (!outcome.view.selection.empty() && outcome.view.selection.back() == "three") {
    EXPECT_EQ(directory, deep);
  }

  // Modal to the whole program, with critical-error boxes off; both undone afterwards.
  EXPECT_FALSE(outcome.otherWindowEnabledWhileOpen);
  EXPECT_TRUE(IsWindowEnabled(other_));
  EXPECT_TRUE(outcome.errorModeWhileOpen & SEM_FAILCRITICALERRORS);
  EXPECT_EQ(GetErrorMode(), errorMode);
}

TEST_F(PickFolderTest, OpensCentredWithoutInstructionOrNewFolderButton) {
  std::string directory;
  const PickOutcome outcome = Pick(directory, test::CancelDialog);
  EXPECT_EQ(outcome.view.bounds, CentreOnMonitor(test::MonitorBoundsOf(other_), outcome.view.bounds));
  EXPECT_EQ(outcome.view.instruction, "");
  EXPECT_FALSE(outcome.view.newFolderButton);
  EXPECT_LE(outcome.view.selection.size(), 1u);  // the desktop at most
  EXPECT_EQ(outcome.selectionRequests, Strings{});
}

TEST_F(PickFolderTest, FolderThatDoesNotExistIsNotPreselectedAndCancelLeavesItEmpty) {
  std::string directory = scratch_.Path() + "\\missing";
  const PickOutcome outcome = Pick(directory, test::CancelDialog);
  EXPECT_EQ(outcome.selectionRequests, Strings{});
  EXPECT_FALSE(outcome.result);
  EXPECT_EQ(directory, "");
  EXPECT_TRUE(IsWindowEnabled(other_));
}

TEST_F(PickFolderTest, ConfirmedFolderComesBackAsTheShellWritesIt) {
  const std::string chosen = scratch_.MakeFolder("Chosen Folder");
  // Cyrillic, Greek, CJK and an emoji; and a name whose path passes MAX_PATH bytes in UTF-8
  // while it holds far fewer characters.
  const std::string scripts = scratch_.MakeFolder("\xD0\x94\xD0\xB0\xCE\xA9\xE5\xB7\xA5\xF0\x9F\x98\x80");
  std::string longName;
  for (int i = 0; i < 120; ++i) longName += "\xD0\x96";
  const std::string longCyrillic = scratch_.MakeFolder(longName);
  const struct {
    std::string choose;
    std::string expected;
  } kCases[] = {{chosen + "\\", chosen}, {"C:\\", "C:\\"}, {scripts, scripts}, {longCyrillic, longCyrillic}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.choose);
    std::string directory;
    const PickOutcome outcome = Pick(directory, test::FolderChoice(c.choose));
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(directory, c.expected);
  }
}

}  // namespace
}  // namespace vantrell
