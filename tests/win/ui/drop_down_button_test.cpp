// The drop-down button on a form, with its messages taken through the application's own loop
// (so the form's dialog keys see them first): the keys of a closed list, and every way of
// opening the list, which must open it once, below the button, with the chosen item checked.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/win32/drop_down_button.h"
#include "win/support/gui_test.h"
#include "win/support/pump_until.h"
#include "win/support/window_fixture.h"

namespace vantrell {
namespace {

const std::vector<std::string> kItems = {"First", "Second", "Third"};

// What the popup list showed while it was open; it answers each opening with `reply`.
struct OpenedList {
  int openings = 0;
  std::vector<std::string> items;
  int checked = -1;
  bool radio = true;
  RECT place{};
};

class ListWatcher {
 public:
  // Keys posted to the open list; none cancels it.
  explicit ListWatcher(std::vector<WORD> reply) : reply_(std::move(reply)) {
    active_ = this;
    timer_ = SetTimer(nullptr, 0, 10, &ListWatcher::Tick);
  }
  ~ListWatcher() {
    KillTimer(nullptr, timer_);
    active_ = nullptr;
  }
  ListWatcher(const ListWatcher&) = delete;
  ListWatcher& operator=(const ListWatcher&) = delete;

  const OpenedList& Seen() const { return seen_; }
  bool Open() const { return OpenMenuWindow() != nullptr; }

 private:
  static BOOL CALLBACK FindMenu(HWND window, LPARAM found) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != "#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  static HWND OpenMenuWindow() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &ListWatcher::FindMenu, reinterpret_cast<LPARAM>(&found));
    return found;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active_) active_->Look();
  }

  void Look() {
    // Each list is a window of its own: a second opening right after the first is one more.
    HWND window = OpenMenuWindow();
    if (!window || window == answered_) return;
    answered_ = window;
    ++seen_.openings;
    GetWindowRect(window, &seen_.place);
    auto menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
    seen_.items.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char text[64] = {};
      GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      seen_.items.push_back(text);
      MENUITEMINFOA item{};
      item.cbSize = sizeof item;
      item.fMask = MIIM_FTYPE | MIIM_STATE;
      GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item);
      if (item.fState & MFS_CHECKED) seen_.checked = i;
      seen_.radio = seen_.radio && (item.fType & MFT_RADIOCHECK);
    }
    if (reply_.empty()) {
      EndMenu();
      return;
    }
    for (WORD key : reply_) PostMessageA(window, WM_KEYDOWN, key, 1);
  }

  static inline ListWatcher* active_ = nullptr;
  std::vector<WORD> reply_;
  UINT_PTR timer_ = 0;
  HWND answered_ = nullptr;
  OpenedList seen_;
};

class DropDownButtonTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    Form& form = OpenDefinition("object Choices: TForm\n  ClientWidth = 400\n  ClientHeight = 300\nend\n");
    button_ = new DropDownButton(&form);
    button_->SetParent(&form);
    button_->SetBounds({40, 30, 200, 21});
    button_->SetItems(kItems);
    button_->SetItemIndex(1);
    button_->OnSelect = [this](Control&) { selections_.push_back(button_->ItemIndex()); };
    SetForegroundWindow(form.Handle());
    button_->SetFocus();
    test::PumpMessages();
  }

  std::string ShownText() {
    char text[64] = {};
    GetWindowTextA(button_->Handle(), text, sizeof text);
    return text;
  }

  // A key as the keyboard gives it: posted, so the application's loop dispatches (and
  // translates) the press before the release comes.
  void Post(WORD key, bool alt = false) {
    const LPARAM altDown = alt ? (1 << 29) : 0;
    PostMessageA(button_->Handle(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | altDown);
    test::PumpMessages();
    PostMessageA(button_->Handle(), alt ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u) | altDown);
  }

  // Runs `open` with the list answered by `reply`; waits until the list has come and gone with
  // every message the input left handled (PumpUntil pumps the queue empty before it looks), so a
  // second opening by the same input has been counted by then.
  OpenedList OpenWith(const std::function<void()>& open, std::vector<WORD> reply = {}) {
    ListWatcher watcher(std::move(reply));
    open();
    EXPECT_TRUE(test::PumpUntil([&] { return watcher.Seen().openings > 0 && !watcher.Open(); },
                                "the list to open and close"));
    return watcher.Seen();
  }

  DropDownButton* button_ = nullptr;
  std::vector<int> selections_;
};

TEST_F(DropDownButtonTest, ShowsTheChosenItemAndRaisesNothingWhenTheProgramChooses) {
  EXPECT_EQ(button_->ItemIndex(), 1);
  EXPECT_EQ(ShownText(), "Second");
  button_->SetItemIndex(2);
  EXPECT_EQ(ShownText(), "Third");
  button_->SetItemIndex(3);
  EXPECT_EQ(button_->ItemIndex(), -1);
  EXPECT_EQ(ShownText(), "");
  EXPECT_TRUE(selections_.empty());
  EXPECT_FALSE(GetWindowLongA(button_->Handle(), GWL_STYLE) & WS_TABSTOP);
}

struct StepCase {
  const char* name;
  int from;
  WORD key;
  int to;
};

// Steps go no further than the ends: a closed drop-down list does not wrap round.
const StepCase kSteps[] = {
    {"DownToTheNext", 1, VK_DOWN, 2},    {"RightToTheNext", 0, VK_RIGHT, 1}, {"DownAtTheLast", 2, VK_DOWN, 2},
    {"UpToTheOneBefore", 1, VK_UP, 0},   {"LeftToTheOneBefore", 2, VK_LEFT, 1}, {"UpAtTheFirst", 0, VK_UP, 0},
    {"HomeToTheFirst", 2, VK_HOME, 0},   {"EndToTheLast", 0, VK_END, 2},
};

TEST_F(DropDownButtonTest, KeysOfTheClosedListStepThroughTheItems) {
  for (const StepCase& step : kSteps) {
    SCOPED_TRACE(step.name);
    button_->SetItemIndex(step.from);
    selections_.clear();
    Post(step.key);
    test::PumpMessages();
    EXPECT_EQ(button_->ItemIndex(), step.to);
    EXPECT_EQ(ShownText(), kItems[step.to]);
    EXPECT_EQ(selections_, step.to == step.from ? std::vector<int>{} : std::vector<int>{step.to});
    // The form's dialog keys would have moved the focus away.
    EXPECT_TRUE(button_->Focused());
  }
}

TEST_F(DropDownButtonTest, EachWayOfOpeningOpensTheListOnceBelowTheButton) {
  const std::pair<const char*, std::function<void()>> openers[] = {
      {"Space", [this] { Post(VK_SPACE); }},
      {"Enter", [this] { Post(VK_RETURN); }},
      {"F4", [this] { Post(VK_F4); }},
      {"Alt+Down", [this] { Post(VK_DOWN, true); }},
      {"Alt+Up", [this] { Post(VK_UP, true); }},
      {"click", [this] { test::ClickAt(button_->Handle(), 20, 10); }},
  };
  RECT place;
  GetWindowRect(button_->Handle(), &place);
  for (const auto& [name, open] : openers) {
    SCOPED_TRACE(name);
    const OpenedList seen = OpenWith(open);
    EXPECT_EQ(seen.openings, 1);
    EXPECT_EQ(seen.items, kItems);
    EXPECT_EQ(seen.checked, 1);
    EXPECT_TRUE(seen.radio);
    EXPECT_EQ(seen.place.left, place.left);
    EXPECT_GE(seen.place.top, place.bottom);
    // Cancelled: nothing chosen.
    EXPECT_EQ(button_->ItemIndex(), 1);
    EXPECT_TRUE(selections_.empty());
  }
}

TEST_F(DropDownButtonTest, OpensAboveTheButtonWhenTheScreenHasNoRoomBelow) {
  RECT form;
  GetWindowRect(OwnWindow().Handle(), &form);
  RECT button;
  GetWindowRect(button_->Handle(), &button);
  const int screenBottom = GetSystemMetrics(SM_CYSCREEN);
  SetWindowPos(OwnWindow().Handle(), nullptr, form.left, form.top + screenBottom - button.bottom - 5, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  test::PumpMessages();
  GetWindowRect(button_->Handle(), &button);
  const OpenedList seen = OpenWith([this] { Post(VK_F4); });
  EXPECT_EQ(seen.openings, 1);
  EXPECT_EQ(seen.place.left, button.left);
  EXPECT_LE(seen.place.bottom, button.top);
}

TEST_F(DropDownButtonTest, AnItemChosenInTheListIsSelectedOnlyWhenItIsAnother) {
  // The open list starts with no item highlighted: Down highlights the first.
  OpenWith([this] { Post(VK_F4); }, {VK_DOWN, VK_RETURN});
  EXPECT_EQ(button_->ItemIndex(), 0);
  EXPECT_EQ(ShownText(), "First");
  EXPECT_EQ(selections_, std::vector<int>{0});
  OpenWith([this] { Post(VK_F4); }, {VK_DOWN, VK_RETURN});
  EXPECT_EQ(selections_, std::vector<int>{0});
}

}  // namespace
}  // namespace vantrell
