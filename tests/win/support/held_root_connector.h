#pragma once
// A connector to another computer for window tests, whose answers the test gives: each call
// answers with the next root added, opened by the test on its own thread beforehand (so that an
// in-memory registry is used on one thread only), once the test releases that call. A call
// beyond those added answers as an unreachable computer does.
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/computer_registry.h"

namespace vantrell::test {

// ERROR_BAD_NETPATH: what a computer that cannot be reached answers.
inline constexpr RegStatus kBadNetPath = 53;
// ERROR_TIMEOUT: what a held call answers when the test never released it.
inline constexpr RegStatus kReleaseTimedOut = 1460;

class HeldRootConnector {
 public:
  // The next call answers with `root` (0: with kBadNetPath); it waits for Release unless `held`
  // is false. Added before the window connects.
  void Add(RegKey root, bool held);
  // Lets call `index` (from 0) answer.
  void Release(std::size_t index);
  // Releases every call still held, so that none outlives the test.
  ~HeldRootConnector();

  // For the window; it may outlive this object on a thread still connecting.
  RootConnector Connector() const;
  // The names the calls were made with, in their order.
  std::vector<std::u16string> Names() const;
  // How many calls have answered so far.
  std::size_t Answered() const { return shared_->answered.load(); }
  // Waits, within a step's deadline, until the thread that made call `index` has ended: all it
  // did after the answer (posting it, or closing a root no one wants) is done then.
  bool WaitUntilCallerEnded(std::size_t index) const;

 private:
  struct Call {
    RegKey root;
    HANDLE release;  // manual-reset; set from the start when not held
  };
  struct Shared {
    ~Shared();
    mutable std::mutex mutex;
    std::vector<Call> calls;
    std::vector<std::u16string> names;
    std::vector<HANDLE> callers;  // the calling threads, by call
    std::atomic<std::size_t> answered{0};
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace vantrell::test
