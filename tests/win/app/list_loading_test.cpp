// The list read off the window's thread from a registry that costs time per call: the window
// shows and answers while the rows come, "Loading... N" says how far it got, and the list it
// ends with (rows, values, placeholders, marks, counts) is the one a full load gives; a
// command re-reads only what it changed and leaves the list as a full load would.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/delayed_registry/delayed_registry.h"
#include "win/support/dialog_replies.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pump_until.h"

namespace vantrell {
namespace {

using namespace std::chrono_literals;
using test::EntryPath;
using test::Reply;

constexpr int kEntries = 240;

// Entries of every kind a row shows, some hidden by a current user's entry, some with files
// the lookup says are gone.
std::unique_ptr<MemoryRegistryApi> SeededMemory() {
  auto memory = std::make_unique<MemoryRegistryApi>();
  for (int i = 0; i < kEntries; ++i) {
    const std::string name = "tool" + std::to_string(i) + ".exe";
    memory->SeedString(kHKeyLocalMachine, EntryPath(name), "", (i % 7 == 0 ? "C:\\gone\\" : "C:\\Tools\\") + name);
    if (i % 3 == 0) memory->SeedString(kHKeyLocalMachine, EntryPath(name), "Path", "C:\\Tools");
  }
  memory->SeedString(kHKeyLocalMachine, EntryPath("plain.exe"), "", "%SystemRoot%\\plain.exe");
  memory->SeedValue(kHKeyLocalMachine, EntryPath("number.exe"), "", reg::kTypeDword, {1, 0, 0, 0});
  memory->SeedString(kHKeyLocalMachine, EntryPath("long.exe"), "Path", std::string(40000, 'x'));
  memory->SeedString(kHKeyCurrentUser, EntryPath("TOOL5.exe"), "", "C:\\mine.exe");
  return memory;
}

FileLookup GoneFolderLookup() {
  return {[](const std::string& text) { return text; },
          [](const std::string& path) {
            return path.starts_with("C:\\gone\\") ? FileState::Missing : FileState::Present;
          }};
}

// Everything a row shows, as one text per row.
std::vector<std::string> Shown(const ListView& list) {
  std::vector<std::string> rows;
  for (const ListRow& row : list.Rows()) {
    std::string text = row.caption;
    for (const std::string& cell : row.subItems) text += " | " + cell;
    rows.push_back(text + " | note: " + row.note + " | remark: " + row.remark);
  }
  return rows;
}

// A registry that answers a set number of calls and holds every later one until it is opened,
// so that a test sees the list part-way through its load, whatever the machine's speed.
class GatedRegistryApi : public ForwardingRegistryApi {
 public:
  GatedRegistryApi(RegistryApi& inner, std::uint64_t callsBeforeTheGate)
      : ForwardingRegistryApi(inner), allowed_(callsBeforeTheGate) {}
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 protected:
  void BeforeCall() override {
    std::unique_lock lock(mutex_);
    if (++calls_ > allowed_) opened_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  const std::uint64_t allowed_;
  std::uint64_t calls_ = 0;
  bool open_ = false;
};

class ListLoadingTest : public test::MainWindowFixture {
 protected:
  // The window over the seeded registry, each call of which costs `perCall` and those after
  // `callsBeforeTheGate` wait for the gate; shown, not waited for.
  void OpenDistant(std::chrono::microseconds perCall, std::uint64_t callsBeforeTheGate = UINT64_MAX) {
    memory_ = &UseMemory(SeededMemory());
    distant_ = std::make_unique<DelayedRegistryApi>(*memory_, perCall);
    gate_ = std::make_unique<GatedRegistryApi>(*distant_, callsBeforeTheGate);
    registry_.Use(*gate_);
    form_ = std::make_unique<TForm1>(registry_, GoneFolderLookup());
    form_->Create();
    form_->Show();
  }
  void TearDown() override {
    if (gate_) gate_->Open();
    form_.reset();
    MainWindowFixture::TearDown();
  }
  // Part of the list is in and counted in the status; the rest waits at the gate.
  testing::AssertionResult WaitForSomeRows() {
    return test::PumpUntil(
        [this] {
          const std::size_t rows = Form().lv1().Rows().size();
          return rows > 0 && Status() == "Loading... " + std::to_string(rows);
        },
        "the first rows, counted in the status");
  }

  bool Loading() { return Status().starts_with("Loading... "); }
  // The list and the status once every mark is in (the missing files come last).
  testing::AssertionResult WaitForMarks() {
    return test::PumpUntil([this] { return Status().find("missing files") != std::string::npos; },
                           "the count of missing files");
  }
  // The list and its counts as a full load on the window's thread gives them; the status as
  // a change of the Find field (made and taken back) shows it.
  std::pair<std::vector<std::string>, std::string> FullLoad() {
    Form().LoadValuesAndKeys();
    Edit& find = Form().Get<Edit>("edtFind");
    find.SetText("x");
    find.SetText("");
    EXPECT_TRUE(WaitForMarks());
    return {Shown(Form().lv1()), Status()};
  }
  std::pair<std::vector<std::string>, std::string> AsShown() {
    Edit& find = Form().Get<Edit>("edtFind");
    find.SetText("x");
    find.SetText("");
    EXPECT_TRUE(WaitForMarks());
    return {Shown(Form().lv1()), Status()};
  }
  void ClickPictureNow(const std::string& name) {
    Control& picture = Form().Get<Control>(name);
    test::ClickAt(picture.Parent()->Handle(), picture.Left() + picture.Width() / 2,
                  picture.Top() + picture.Height() / 2);
  }


 public:
  // The commands, as the user gives them; every question is answered with Enter (OK).
  void CreateNew() {
    Fill("aaa", "C:\\gone\\aaa.exe", "C:\\A");
    ClickPictureAnswering("image2", Reply::Enter);
  }
  void Overwrite() {
    ClickRow("long.exe");
    Form().edt2().SetText("C:\\gone\\long.exe");
    ClickPictureAnswering("image2", Reply::Enter);
  }
  void DeleteOne() {
    ClickRow("plain.exe");
    ClickPictureAnswering("image4", Reply::Enter);
  }
  void DeleteSeveral() {
    LVITEMA selected{};
    selected.stateMask = LVIS_SELECTED;
    selected.state = LVIS_SELECTED;
    for (WPARAM row : {1, 5, 6}) SendMessageA(List(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&selected));
    Form().edt1().SetText("");
    ClickPictureAnswering("image4", Reply::Enter);
  }
  void UndoDelete() {
    DeleteOne();
    Form().UndoLastChange();
  }


 protected:
  MemoryRegistryApi* memory_ = nullptr;
  std::unique_ptr<DelayedRegistryApi> distant_;
  std::unique_ptr<GatedRegistryApi> gate_;
};

TEST_F(ListLoadingTest, TheWindowShowsAtOnceAndItsRowsComeAsTheyAreRead) {
  // Enough calls for a few dozen entries.
  OpenDistant(0us, 150);
  EXPECT_TRUE(IsWindowVisible(Window()));
  EXPECT_TRUE(Loading()) << Status();
  ASSERT_TRUE(WaitForSomeRows());
  EXPECT_LT(Form().lv1().Rows().size(), static_cast<std::size_t>(kEntries));
  // The window answers meanwhile: the Find field filters the rows in, and those that come.
  Form().Get<Edit>("edtFind").SetText("tool1");
  const std::size_t in = Form().lv1().Rows().size();
  EXPECT_LT(Form().lv1().ShownCount(), in);
  EXPECT_EQ(Status(), "Loading... " + std::to_string(in));
  gate_->Open();
  ASSERT_TRUE(WaitForList());
  EXPECT_TRUE(Status().starts_with("111 of 243 Application Paths shown")) << Status();
  EXPECT_EQ(Form().lv1().ShownCount(), 111u);
}

TEST_F(ListLoadingTest, TheLoadedListIsTheListOfAFullLoad) {
  OpenDistant(500us);
  ASSERT_TRUE(WaitForList());
  ASSERT_TRUE(WaitForMarks());
  const std::vector<std::string> loaded = Shown(Form().lv1());
  const std::string status = Status();
  EXPECT_EQ(status,
            "Ready 243 Application Paths Found; 1 entry holds values that are not text; 1 entry holds text too long "
            "for a path; 1 entry has a %NAME% reference the shell will not expand; 1 entry is hidden for this user "
            "by a Current user entry; 35 entries point to missing files");
  EXPECT_EQ(std::make_pair(loaded, status), FullLoad());
  EXPECT_EQ(memory_->OpenHandleCount(), 0u);
}

TEST_F(ListLoadingTest, ACommandThatChangesEntriesWaitsForTheWholeList) {
  OpenDistant(0us, 150);
  ASSERT_TRUE(WaitForSomeRows());
  Fill("new", "C:\\new.exe", "");
  ClickPictureNow("image2");
  EXPECT_TRUE(Status().starts_with("Wait until the list is loaded: nothing was changed (Loading... ")) << Status();
  gate_->Open();
  ASSERT_TRUE(WaitForList());
  EXPECT_FALSE(memory_->HasKey(kHKeyLocalMachine, EntryPath("new.exe")));
  EXPECT_TRUE(Status().starts_with("Ready 243 Application Paths Found")) << Status();
  ClickPicture("image2");
  EXPECT_TRUE(memory_->HasKey(kHKeyLocalMachine, EntryPath("new.exe")));
  EXPECT_EQ(Status(), "New Application Path Successfully Added");
}

TEST_F(ListLoadingTest, ClosingDuringTheLoadLeavesNoKeyOpen) {
  OpenDistant(0us, 150);
  ASSERT_TRUE(WaitForSomeRows());
  // The window goes while its readers wait at the gate; they stop after the call they are in
  // and close what they opened.
  form_.reset();
  gate_->Open();
  EXPECT_TRUE(test::PumpUntil([this] { return memory_->OpenHandleCount() == 0; }, "every key closed"));
  EXPECT_LT(distant_->Calls(), static_cast<std::uint64_t>(kEntries) * 4);
}

TEST_F(ListLoadingTest, RefreshDuringTheLoadStartsAgainAndEndsWithTheWholeList) {
  OpenDistant(0us, 150);
  ASSERT_TRUE(WaitForSomeRows());
  ClickPictureNow("image5");
  EXPECT_EQ(Status(), "Loading... 0");
  gate_->Open();
  ASSERT_TRUE(WaitForList());
  ASSERT_TRUE(WaitForMarks());
  const std::vector<std::string> loaded = Shown(Form().lv1());
  EXPECT_TRUE(Status().starts_with("List was reloaded and refreshed; ")) << Status();
  EXPECT_EQ(loaded, FullLoad().first);
}

// Each command kind re-reads only its entries, and the list, its marks and its counts come out
// as a full load gives them.
TEST_F(ListLoadingTest, EachCommandLeavesTheListAFullLoadWouldShow) {
  struct Case {
    const char* what;
    void (ListLoadingTest::*act)();
  };
  const Case cases[] = {
      {"Create of a new entry", &ListLoadingTest::CreateNew},
      {"Create over an entry", &ListLoadingTest::Overwrite},
      {"Delete", &ListLoadingTest::DeleteOne},
      {"Delete of several", &ListLoadingTest::DeleteSeveral},
      {"Ctrl+Z of a Delete", &ListLoadingTest::UndoDelete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenDistant(0us);
    ASSERT_TRUE(WaitForList());
    (this->*c.act)();
    EXPECT_EQ(AsShown(), FullLoad());
    EXPECT_EQ(memory_->OpenHandleCount(), 0u);
    form_.reset();
  }
}

}  // namespace
}  // namespace vantrell
