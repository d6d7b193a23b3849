#include "store/app_paths_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app_paths_seed.h"
#include "store/app_path_list.h"
#include "store/registry.h"
#include "support/delayed_registry/delayed_registry.h"

namespace vantrell {

namespace {

using namespace std::chrono_literals;
using test::EntryPath;
using test::kAppPaths;
using test::LoggedPath;

// The load's notices, as the window's queue gets them.
class Notices {
 public:
  AppPathsLoader::Notify Sink() {
    return [this](std::uint64_t number) {
      std::lock_guard lock(mutex_);
      numbers_.push_back(number);
      arrived_.notify_all();
    };
  }
  // The next notice; fails after the deadline (scaled as every test deadline is).
  std::optional<std::uint64_t> Next() {
    const char* scale = std::getenv("VANTRELL_DEADLINE_SCALE");
    const auto deadline = 20s * (scale ? std::max(1, std::atoi(scale)) : 1);
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, deadline, [this] { return !numbers_.empty(); })) return std::nullopt;
    const std::uint64_t number = numbers_.front();
    numbers_.pop_front();
    return number;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::uint64_t> numbers_;
};

// Every batch of the load taken as the window takes them, up to the one that says done.
AppPathsLoadBatch LoadWhole(AppPathsLoader& loader, Notices& notices, RegistryApi& api,
                            AppPathsView view = AppPathsView::Machine) {
  const std::uint64_t number = loader.Start(api, view);
  AppPathsLoadBatch whole;
  while (const std::optional<std::uint64_t> notice = notices.Next()) {
    std::optional<AppPathsLoadBatch> batch = loader.Take(*notice);
    if (!batch) continue;
    EXPECT_EQ(*notice, number);
    std::move(batch->rows.begin(), batch->rows.end(), std::back_inserter(whole.rows));
    if (!batch->done) continue;
    whole.done = true;
    whole.access = batch->access;
    whole.error = batch->error;
    whole.counterpartNames = batch->counterpartNames;
    return whole;
  }
  ADD_FAILURE() << "the load never said it was done";
  return whole;
}

// Entries of every kind a row shows: texts, references, values that are not text, text too
// long for a path, no values, and an entry that cannot be opened.
void SeedEveryKind(MemoryRegistryApi& api, int plainEntries) {
  api.SeedKey(kHKeyLocalMachine, kAppPaths);
  for (int i = 0; i < plainEntries; ++i) {
    const std::string name = "tool" + std::to_string(i) + ".exe";
    api.SeedString(kHKeyLocalMachine, EntryPath(name), "", "C:\\Tools\\" + name);
    if (i % 3 == 0) api.SeedString(kHKeyLocalMachine, EntryPath(name), "Path", "C:\\Tools");
  }
  const std::string expand = "%SystemRoot%\\x.exe";
  api.SeedValue(kHKeyLocalMachine, EntryPath("expand.exe"), "", reg::kTypeExpandSz,
                std::vector<std::uint8_t>(expand.begin(), expand.end() + 1));
  api.SeedValue(kHKeyLocalMachine, EntryPath("number.exe"), "", reg::kTypeDword, {1, 0, 0, 0});
  api.SeedString(kHKeyLocalMachine, EntryPath("long.exe"), "Path", std::string(40000, 'x'));
  api.SeedString(kHKeyLocalMachine, EntryPath("longish.exe"), "", "C:\\" + std::string(600, 'y') + ".exe");
  api.SeedKey(kHKeyLocalMachine, EntryPath("empty.exe"));
  api.SeedString(kHKeyLocalMachine, EntryPath("closed.exe"), "", "C:\\closed.exe");
  api.DenyAccess(kHKeyLocalMachine, EntryPath("closed.exe"), 0);
  api.SeedString(kHKeyCurrentUser, EntryPath("Tool1.EXE"), "", "C:\\mine.exe");
}

// The seeded in-memory registry behind calls that cost `perCall` each.
struct DistantRegistry {
  DistantRegistry(int plainEntries, std::chrono::microseconds perCall) : distant(memory, perCall) {
    SeedEveryKind(memory, plainEntries);
  }
  MemoryRegistryApi memory;
  DelayedRegistryApi distant;
};

std::vector<AppPathRow> FullLoad(RegistryApi& api) {
  std::vector<AppPathRow> rows;
  LoadAppPathRows(api, rows);
  return rows;
}

// Records which threads make the calls.
class ThreadsSeenRegistry : public ForwardingRegistryApi {
 public:
  using ForwardingRegistryApi::ForwardingRegistryApi;
  std::size_t ThreadsSeen() {
    std::lock_guard lock(mutex_);
    return threads_.size();
  }

 protected:
  void BeforeCall() override {
    std::lock_guard lock(mutex_);
    if (std::find(threads_.begin(), threads_.end(), std::this_thread::get_id()) == threads_.end()) {
      threads_.push_back(std::this_thread::get_id());
    }
  }

 private:
  std::mutex mutex_;
  std::vector<std::thread::id> threads_;
};

struct LoadCase {
  const char* what;
  std::chrono::microseconds perCall;
  int plainEntries;
};

class AppPathsLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(AppPathsLoadTest, GivesTheRowsOfAFullLoadInRegistryOrder) {
  DistantRegistry registry(GetParam().plainEntries, GetParam().perCall);
  MemoryRegistryApi& memory = registry.memory;
  Notices notices;
  AppPathsLoader loader(notices.Sink());
  const AppPathsLoadBatch whole = LoadWhole(loader, notices, registry.distant);
  EXPECT_EQ(whole.rows, FullLoad(memory));
  EXPECT_EQ(whole.access, AppPathsAccess::Full);
  EXPECT_EQ(whole.error, "");
  EXPECT_EQ(whole.counterpartNames, std::vector<std::string>{"Tool1.EXE"});
  EXPECT_FALSE(loader.Loading());
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Registries, AppPathsLoadTest,
                         ::testing::Values(LoadCase{"Local", 0us, 300}, LoadCase{"Distant", 3000us, 60}),
                         [](const auto& shown) { return std::string(shown.param.what); });

TEST(AppPathsLoad, ReadsADistantRegistryWithSeveralReadersAtOnce) {
  DistantRegistry registry(40, 3ms);
  ThreadsSeenRegistry counted(registry.distant);
  Notices notices;
  AppPathsLoader loader(notices.Sink());
  const AppPathsLoadBatch whole = LoadWhole(loader, notices, counted);
  EXPECT_EQ(whole.rows, FullLoad(registry.memory));
  EXPECT_GT(loader.Readers(), 1);
  EXPECT_GT(counted.ThreadsSeen(), 1u);
}

TEST(AppPathsLoad, TakesNoMoreCallsPerEntryThanTheFewestThatReadIt) {
  MemoryRegistryApi memory;
  SeedEveryKind(memory, 50);
  Notices notices;
  AppPathsLoader loader(notices.Sink());
  LoadWhole(loader, notices, memory);
  const std::size_t entries = memory.SubKeyNames(kHKeyLocalMachine, kAppPaths).size();
  // Per entry its name, an open, a read per value and a close (the long path is read twice);
  // besides, App Paths opened, counted and closed, and the other view's names.
  const std::size_t onTheEntries = std::count_if(memory.Calls().begin(), memory.Calls().end(), [](const auto& call) {
    return call.keyPath.starts_with(LoggedPath(kAppPaths + "\\"));
  });
  EXPECT_LE(onTheEntries, 4 * entries + 1);
}

TEST(AppPathsLoad, ALaterStartVoidsTheEarlierLoad) {
  DistantRegistry registry(30, 2ms);
  Notices notices;
  AppPathsLoader loader(notices.Sink());
  const std::uint64_t first = loader.Start(registry.distant, AppPathsView::Machine);
  const AppPathsLoadBatch whole = LoadWhole(loader, notices, registry.distant, AppPathsView::CurrentUser);
  EXPECT_FALSE(loader.Take(first));
  ASSERT_EQ(whole.rows.size(), 1u);
  EXPECT_EQ(whole.rows[0].name, "Tool1.EXE");
}

TEST(AppPathsLoad, ALoaderThatGoesMidLoadLeavesNoKeyOpen) {
  DistantRegistry registry(200, 2ms);
  Notices notices;
  {
    AppPathsLoader loader(notices.Sink());
    loader.Start(registry.distant, AppPathsView::Machine);
    ASSERT_TRUE(notices.Next());  // rows are coming
  }
  EXPECT_EQ(registry.memory.OpenHandleCount(), 0u);
  EXPECT_LT(registry.distant.Calls(), 200u * 5);
}

TEST(AppPathsLoad, AValueThatCannotBeFetchedEndsTheLoadWithTheRowsBefore) {
  MemoryRegistryApi memory;
  SeedEveryKind(memory, 3);
  memory.FailNextCall(MemoryRegistryApi::CallKind::QueryValueW, LoggedPath(EntryPath("tool1.exe")),
                      reg::kAccessDenied);
  Notices notices;
  AppPathsLoader loader(notices.Sink());
  const AppPathsLoadBatch whole = LoadWhole(loader, notices, memory);
  EXPECT_EQ(whole.error, "Failed to get data for ''");
  ASSERT_FALSE(whole.rows.empty());
  EXPECT_EQ(whole.rows.back().name, "tool1.exe");
  EXPECT_EQ(memory.OpenHandleCount(), 0u);
}

TEST(AppPathsLoad, MissingAppPathsLoadsNothing) {
  MemoryRegistryApi memory;
  Notices notices;
  AppPathsLoader loader(notices.Sink());
  const AppPathsLoadBatch whole = LoadWhole(loader, notices, memory);
  EXPECT_TRUE(whole.rows.empty());
  EXPECT_EQ(whole.access, AppPathsAccess::Unavailable);
}

}  // namespace
}  // namespace vantrell
