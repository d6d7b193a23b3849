#include "app/win32/file_state_probe.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace vantrell {

namespace {

// What the caller and the look-up share; a look-up that outlives its wait still holds it.
struct Probe {
  std::function<FileState(const std::string&)> stateOf;
  std::string path;
  std::atomic<FileState> state = FileState::Unknown;
};

DWORD WINAPI LookUp(void* share) {
  const std::unique_ptr<std::shared_ptr<Probe>> owned(static_cast<std::shared_ptr<Probe>*>(share));
  Probe& probe = **owned;
  // A drive without its disc answers "not ready" instead of asking the user to insert one.
  SetThreadErrorMode(SEM_FAILCRITICALERRORS, nullptr);
  // No exception may leave the thread; a look-up that fails tells nothing.
  try {
    probe.state = probe.stateOf(probe.path);
  } catch (...) {
  }
  return 0;
}

}  // namespace

FileState ProbeFileState(const FileLookup& files, const std::string& path, DWORD waitMs) {
  auto probe = std::make_shared<Probe>();
  probe->stateOf = files.stateOf;
  probe->path = path;
  auto* share = new std::shared_ptr<Probe>(probe);
  const HANDLE thread = CreateThread(nullptr, 0, &LookUp, share, 0, nullptr);
  if (!thread) {
    delete share;
    return FileState::Unknown;
  }
  const bool answered = WaitForSingleObject(thread, waitMs) == WAIT_OBJECT_0;
  if (!answered) CancelSynchronousIo(thread);
  CloseHandle(thread);
  return answered ? probe->state.load() : FileState::Unknown;
}

FileLookup WithBoundedWait(FileLookup files, DWORD waitMs) {
  FileLookup bounded = files;
  bounded.stateOf = [files = std::move(files), waitMs](const std::string& path) {
    return ProbeFileState(files, path, waitMs);
  };
  return bounded;
}

}  // namespace vantrell
