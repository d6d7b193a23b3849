#include "store/app_paths_load.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "store/app_paths_listing.h"
#include "store/hidden_entries.h"
#include "store/registry.h"

namespace vantrell {

namespace {

using Clock = std::chrono::steady_clock;

// A reader pays for itself once a call costs this long: below it, the registry is local and
// one reader keeps up; above, each further reader hides another call's round trip.
constexpr std::chrono::microseconds kCallTimePerReader{250};
constexpr int kMostReaders = 64;
// How long the loader, when it goes, gives its readers to finish the call they are in.
constexpr std::chrono::milliseconds kStopWait{500};
// Opening App Paths and counting its entries: the calls timed to tell the latency.
constexpr int kTimedCalls = 2;

constexpr std::uint32_t kNoError = std::numeric_limits<std::uint32_t>::max();

enum class SlotState : unsigned char { Pending, Read, NoEntry };

int ReadersFor(Clock::duration opening, std::uint32_t entries) {
  const auto perCall = std::chrono::duration_cast<std::chrono::microseconds>(opening) / kTimedCalls;
  const auto wanted = static_cast<std::uint32_t>(std::clamp<long long>(perCall / kCallTimePerReader, 1, kMostReaders));
  return static_cast<int>(std::max<std::uint32_t>(1, std::min(wanted, entries)));
}

}  // namespace

struct AppPathsLoader::Threads {
  std::mutex mutex;
  std::condition_variable ended;
  int live = 0;
};

struct AppPathsLoadShared {
  AppPathsLoadShared(RegistryApi& registry, AppPathsView shown, std::uint64_t loadNumber, AppPathsLoader::Notify tell,
                     std::chrono::milliseconds interval)
      : api(registry), view(shown), number(loadNumber), notify(std::move(tell)), batchInterval(interval) {}

  RegistryApi& api;
  const AppPathsView view;
  const std::uint64_t number;
  const AppPathsLoader::Notify notify;
  const std::chrono::milliseconds batchInterval;
  std::atomic<bool> stop = false;
  std::atomic<std::uint32_t> nextIndex = 0;
  std::atomic<int> readers = 0;
  // Made before any reader starts and read-only until the last one ends, which closes it.
  std::unique_ptr<const AppPathsListing> listing;
  AppPathsAccess access = AppPathsAccess::Unavailable;

  std::mutex mutex;  // guards what follows; never held during a registry call
  std::vector<AppPathRow> slots;
  std::vector<SlotState> states;
  std::size_t published = 0;  // slots [0, published) are ready, in order
  std::size_t taken = 0;
  int readersLeft = 0;
  bool finished = false;
  std::uint32_t errorIndex = kNoError;
  std::string error;
  std::vector<std::string> counterpartNames;
  Clock::time_point lastNotice{};
};

namespace {

using Shared = AppPathsLoadShared;

// Under the lock: moves `published` over the slots now ready, never past a failed entry.
void Publish(Shared& shared) {
  while (shared.published < shared.states.size() && shared.states[shared.published] != SlotState::Pending &&
         shared.published <= shared.errorIndex) {
    ++shared.published;
  }
}

// Under the lock: whether to tell the window now.
bool NoticeDue(Shared& shared) {
  const Clock::time_point now = Clock::now();
  if (!shared.finished && (shared.published == shared.taken || now - shared.lastNotice < shared.batchInterval)) {
    return false;
  }
  shared.lastNotice = now;
  return true;
}

void Store(Shared& shared, std::uint32_t index, AppPathRow row, SlotState state, std::string error) {
  bool due = false;
  {
    std::lock_guard lock(shared.mutex);
    shared.slots[index] = std::move(row);
    shared.states[index] = state;
    if (!error.empty() && index < shared.errorIndex) {
      shared.errorIndex = index;
      shared.error = std::move(error);
    }
    Publish(shared);
    due = NoticeDue(shared);
  }
  if (due) shared.notify(shared.number);
}

void ReadEntries(Shared& shared) {
  const std::uint32_t count = shared.listing->EntryCount();
  while (!shared.stop) {
    const std::uint32_t index = shared.nextIndex++;
    if (index >= count) return;
    AppPathRow row;
    std::string error;
    SlotState state = SlotState::NoEntry;
    // No exception may leave a reader; the failed entry keeps what was read of it, as in a full load.
    try {
      state = shared.listing->ReadEntryAt(index, row) ? SlotState::Read : SlotState::NoEntry;
    } catch (const ERegistryException& e) {
      state = SlotState::Read;
      error = e.Message();
    } catch (...) {
      state = SlotState::Read;
      error = "Could not read the Application Paths";
    }
    if (!error.empty()) shared.stop = true;
    Store(shared, index, std::move(row), state, std::move(error));
  }
}

// The last reader to end reads the other side's names and says the load is done.
void EndReader(Shared& shared) {
  {
    std::lock_guard lock(shared.mutex);
    if (--shared.readersLeft > 0) return;
  }
  // No reader is left to use App Paths: its key goes now, not with the loader.
  shared.listing.reset();
  std::vector<std::string> names;
  if (!shared.stop) {
    try {
      names = AppPathEntryNames(shared.api, CounterpartView(shared.view));
    } catch (...) {
      // Without them no entry is marked as hidden; the rows stand.
    }
  }
  {
    std::lock_guard lock(shared.mutex);
    shared.counterpartNames = std::move(names);
    shared.finished = true;
    NoticeDue(shared);
  }
  shared.notify(shared.number);
}

// The first reader opens App Paths, times it, and starts the others.
void OpenAndRead(const std::shared_ptr<Shared>& shared, const std::function<void(std::function<void()>)>& spawn) {
  int readers = 1;
  try {
    const Clock::time_point start = Clock::now();
    shared->listing = std::make_unique<const AppPathsListing>(shared->api, shared->view);
    const std::uint32_t count = shared->listing->EntryCount();
    readers = ReadersFor(Clock::now() - start, count);
    std::lock_guard lock(shared->mutex);
    shared->access = shared->listing->Access();
    shared->slots.resize(count);
    shared->states.assign(count, SlotState::Pending);
    shared->readersLeft = readers;
  } catch (...) {
    std::lock_guard lock(shared->mutex);
    shared->readersLeft = 1;
    shared->error = "Could not read the Application Paths";
    shared->stop = true;
  }
  shared->readers = readers;
  for (int other = 1; other < readers; ++other) {
    spawn([shared] {
      ReadEntries(*shared);
      EndReader(*shared);
    });
  }
  if (shared->listing) ReadEntries(*shared);
  EndReader(*shared);
}

}  // namespace

AppPathsLoader::AppPathsLoader(Notify notify, std::chrono::milliseconds batchInterval)
    : notify_(std::move(notify)), batchInterval_(batchInterval), threads_(std::make_shared<Threads>()) {}

AppPathsLoader::~AppPathsLoader() {
  Cancel();
  std::unique_lock lock(threads_->mutex);
  threads_->ended.wait_for(lock, kStopWait, [this] { return threads_->live == 0; });
}

std::uint64_t AppPathsLoader::Start(RegistryApi& api, AppPathsView view) {
  Cancel();
  running_ = std::make_shared<Shared>(api, view, ++newest_, notify_, batchInterval_);
  loading_ = true;
  // Each thread counts itself in and out, so the loader can tell when none is left.
  const std::shared_ptr<Threads> threads = threads_;
  const auto spawn = [threads](std::function<void()> work) {
    {
      std::lock_guard lock(threads->mutex);
      ++threads->live;
    }
    std::thread([threads, work = std::move(work)] {
      work();
      std::lock_guard lock(threads->mutex);
      --threads->live;
      threads->ended.notify_all();
    }).detach();
  };
  const std::shared_ptr<Shared> shared = running_;
  spawn([shared, spawn] { OpenAndRead(shared, spawn); });
  return newest_;
}

void AppPathsLoader::Cancel() {
  if (running_) running_->stop = true;
  running_.reset();
  loading_ = false;
}

std::optional<AppPathsLoadBatch> AppPathsLoader::Take(std::uint64_t number) {
  if (!running_ || running_->number != number) return std::nullopt;
  // Held until the lock is released, as the load may be let go below.
  const std::shared_ptr<Shared> held = running_;
  Shared& shared = *held;
  AppPathsLoadBatch batch;
  std::lock_guard lock(shared.mutex);
  for (std::size_t slot = shared.taken; slot < shared.published; ++slot) {
    if (shared.states[slot] == SlotState::Read) batch.rows.push_back(std::move(shared.slots[slot]));
  }
  shared.taken = shared.published;
  batch.done = shared.finished;
  if (!batch.done) return batch;
  batch.access = shared.access;
  batch.error = shared.error;
  batch.counterpartNames = std::move(shared.counterpartNames);
  lastReaders_ = shared.readers;
  // Taken whole: a notice still on its way finds nothing more.
  running_.reset();
  loading_ = false;
  return batch;
}

int AppPathsLoader::Readers() const { return running_ ? running_->readers.load() : lastReaders_; }

}  // namespace vantrell
