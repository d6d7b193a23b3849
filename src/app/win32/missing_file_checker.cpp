#include "app/win32/missing_file_checker.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/exception.h"

namespace vantrell {

// What the window and the worker share. The worker holds it too, so a worker that outlives
// its checker still finds it.
struct MissingFileCheckerState {
  struct Check {
    std::uint64_t number = 0;
    HWND window = nullptr;
    std::vector<ExecutableText> executables;
  };

  MissingFileCheckerState(FileLookup lookup, UINT message) : files(std::move(lookup)), doneMessage(message) {}

  bool Voided(std::uint64_t number) const { return stop || newest != number; }

  const FileLookup files;  // only the worker calls it
  const UINT doneMessage;
  std::atomic<bool> stop = false;
  std::atomic<std::uint64_t> newest = 0;
  std::mutex mutex;  // guards what follows; never held while a file is looked at
  std::condition_variable wake;
  std::optional<Check> waiting;
  std::uint64_t doneNumber = 0;
  std::optional<std::vector<std::string>> doneNotes;
};

namespace {

using Shared = MissingFileCheckerState;

// How long the window, when it closes, gives a busy worker to finish the file it looks at.
constexpr DWORD kStopWaitMs = 500;

std::optional<std::vector<std::string>> NotesOf(const Shared::Check& check, const Shared& shared) {
  // No exception may leave the worker's thread; a check that fails marks nothing.
  try {
    std::vector<std::string> notes;
    notes.reserve(check.executables.size());
    for (const ExecutableText& executable : check.executables) {
      if (shared.Voided(check.number)) return std::nullopt;
      notes.push_back(MissingFileNote(executable, shared.files));
    }
    return notes;
  } catch (...) {
    return std::nullopt;
  }
}

DWORD WINAPI RunWorker(void* share) {
  const std::unique_ptr<std::shared_ptr<Shared>> owned(static_cast<std::shared_ptr<Shared>*>(share));
  Shared& shared = **owned;
  // A drive without its disc answers "not ready" instead of asking the user to insert one.
  SetThreadErrorMode(SEM_FAILCRITICALERRORS, nullptr);
  for (;;) {
    Shared::Check check;
    {
      std::unique_lock lock(shared.mutex);
      shared.wake.wait(lock, [&] { return shared.stop || shared.waiting; });
      if (shared.stop) return 0;
      check = std::move(*shared.waiting);
      shared.waiting.reset();
    }
    std::optional<std::vector<std::string>> notes = NotesOf(check, shared);
    std::lock_guard lock(shared.mutex);
    if (!notes || shared.Voided(check.number)) continue;
    shared.doneNumber = check.number;
    shared.doneNotes = std::move(notes);
    PostMessageW(check.window, shared.doneMessage, static_cast<WPARAM>(check.number), 0);
  }
}

}  // namespace

MissingFileChecker::MissingFileChecker(FileLookup files, UINT doneMessage)
    : shared_(std::make_shared<Shared>(std::move(files), doneMessage)) {}

MissingFileChecker::~MissingFileChecker() {
  if (!thread_) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
  }
  shared_->wake.notify_all();
  // A look-up stuck on a network path gives up when cancelled, where the system allows it.
  CancelSynchronousIo(thread_);
  WaitForSingleObject(thread_, kStopWaitMs);
  CloseHandle(thread_);
}

void MissingFileChecker::Start(HWND window, std::vector<ExecutableText> executables) {
  {
    std::lock_guard lock(shared_->mutex);
    const std::uint64_t number = ++shared_->newest;
    // A check still waiting is dropped: only the newest one is worth the work.
    shared_->waiting = Shared::Check{number, window, std::move(executables)};
    shared_->doneNotes.reset();
  }
  shared_->wake.notify_all();
  if (thread_) return;
  auto* workerShare = new std::shared_ptr<Shared>(shared_);
  thread_ = CreateThread(nullptr, 0, &RunWorker, workerShare, 0, nullptr);
  if (!thread_) {
    delete workerShare;
    throw Exception("Could not start the check for missing files");
  }
}

std::optional<std::vector<std::string>> MissingFileChecker::TakeNotes(std::uint64_t number) {
  std::lock_guard lock(shared_->mutex);
  if (number != shared_->doneNumber || number != shared_->newest) return std::nullopt;
  return std::exchange(shared_->doneNotes, std::nullopt);
}

}  // namespace vantrell
