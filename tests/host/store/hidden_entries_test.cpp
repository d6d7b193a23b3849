// Entries hidden by the current user's App Paths: names matched as the registry matches them,
// the other key read for names only, and what the marks and the status say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_paths_seed.h"
#include "store/hidden_entries.h"

namespace vantrell {
namespace {

using test::EntryPath;
using test::kAppPaths;
using Names = std::vector<std::string>;

constexpr char kHidden[] = "Hidden for this user by the Current user entry";
constexpr char kHides[] = "Hides the This computer entry of the same name";

struct MatchCase {
  const char* what;
  Names names;
  Names counterparts;
  std::vector<bool> marked;
};

const MatchCase kMatches[] = {
    {"the same name", {"a.exe", "b.exe"}, {"b.exe"}, {false, true}},
    {"other letter case", {"Tool.EXE"}, {"tOOL.exe"}, {true}},
    {"Cyrillic in other case",  // ПРОГ and прог
     {"\xD0\x9F\xD0\xA0\xD0\x9E\xD0\x93.exe"},
     {"\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3.exe"},
     {true}},
    // The registry keeps dotless i apart from I, as it keeps ß from ss.
    {"dotless i is not I", {"\xC4\xB1.exe"}, {"I.exe"}, {false}},
    {"a longer name", {"tool.exe"}, {"tool.exe.exe", "tool"}, {false}},
    {"no other entries", {"a.exe"}, {}, {false}},
    {"no entries", {}, {"a.exe"}, {}},
};

TEST(HiddenEntriesTest, NamesMatchAsTheRegistryComparesThem) {
  for (const MatchCase& match : kMatches) {
    SCOPED_TRACE(match.what);
    for (AppPathsView view : kAppPathsViews) {
      const std::vector<std::string> notes = HiddenEntryNotes(match.names, match.counterparts, view);
      ASSERT_EQ(notes.size(), match.marked.size());
      const std::string mark = view == AppPathsView::CurrentUser ? kHides : kHidden;
      for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i], match.marked[i] ? mark : "") << i;
    }
  }
}

TEST(HiddenEntriesTest, EachMachineViewIsHiddenByTheUsersAndTheUsersHidesTheMachines) {
  EXPECT_EQ(CounterpartView(AppPathsView::Machine), AppPathsView::CurrentUser);
  EXPECT_EQ(CounterpartView(AppPathsView::Machine32Bit), AppPathsView::CurrentUser);
  EXPECT_EQ(CounterpartView(AppPathsView::CurrentUser), AppPathsView::Machine);
}

TEST(HiddenEntriesTest, TheNoticeCountsInTheSingularAndThePlural) {
  struct NoticeCase {
    std::size_t count;
    AppPathsView view;
    const char* notice;
  };
  const NoticeCase cases[] = {
      {0, AppPathsView::Machine, ""},
      {0, AppPathsView::CurrentUser, ""},
      {1, AppPathsView::Machine, "; 1 entry is hidden for this user by a Current user entry"},
      {2, AppPathsView::Machine32Bit, "; 2 entries are hidden for this user by Current user entries"},
      {1, AppPathsView::CurrentUser, "; 1 entry hides a This computer entry"},
      {3, AppPathsView::CurrentUser, "; 3 entries hide This computer entries"},
  };
  for (const NoticeCase& notice : cases) EXPECT_EQ(HiddenEntriesNotice(notice.count, notice.view), notice.notice);
}

class EntryNamesTest : public ::testing::Test {
 protected:
  MemoryRegistryApi api_;
};

TEST_F(EntryNamesTest, TheNamesOfTheViewsKeyAreReadWithReadingRightsAndNoValues) {
  api_.SeedString(kHKeyCurrentUser, EntryPath("b.exe"), "", "C:\\b.exe");
  api_.SeedString(kHKeyCurrentUser, EntryPath("A.exe"), "", "C:\\a.exe");
  api_.SeedString(kHKeyLocalMachine, EntryPath("m.exe"), "", "C:\\m.exe");
  // A user allowed only to read it still has its names read.
  api_.DenyAccess(kHKeyCurrentUser, kAppPaths, reg::kKeyRead);
  EXPECT_EQ(AppPathEntryNames(api_, AppPathsView::CurrentUser), (Names{"A.exe", "b.exe"}));
  EXPECT_EQ(AppPathEntryNames(api_, AppPathsView::Machine), Names{"m.exe"});
  for (const MemoryRegistryApi::Call& call : api_.Calls()) {
    EXPECT_FALSE(MemoryRegistryApi::IsWrite(call.kind)) << call.keyPath;
    EXPECT_NE(call.kind, MemoryRegistryApi::CallKind::QueryValue) << call.keyPath;
    EXPECT_NE(call.kind, MemoryRegistryApi::CallKind::QueryValueW) << call.keyPath;
  }
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

TEST_F(EntryNamesTest, AMissingOrUnreadableKeyHasNoNames) {
  EXPECT_EQ(AppPathEntryNames(api_, AppPathsView::CurrentUser), Names{});
  EXPECT_FALSE(api_.HasKey(kHKeyCurrentUser, kAppPaths));  // nothing made to read it
  api_.SeedString(kHKeyLocalMachine, EntryPath("m.exe"), "", "C:\\m.exe");
  api_.DenyAccess(kHKeyLocalMachine, kAppPaths, 0);
  EXPECT_EQ(AppPathEntryNames(api_, AppPathsView::Machine), Names{});
  EXPECT_EQ(api_.OpenHandleCount(), 0u);
}

}  // namespace
}  // namespace vantrell
