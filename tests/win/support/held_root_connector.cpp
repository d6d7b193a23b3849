#include "win/support/held_root_connector.h"

#include "win/support/deadline.h"

namespace vantrell::test {

HeldRootConnector::Shared::~Shared() {
  for (const Call& call : calls) CloseHandle(call.release);
  for (HANDLE caller : callers) CloseHandle(caller);
}

void HeldRootConnector::Add(RegKey root, bool held) {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->calls.push_back({root, CreateEventW(nullptr, TRUE, held ? FALSE : TRUE, nullptr)});
}

void HeldRootConnector::Release(std::size_t index) {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  if (index < shared_->calls.size()) SetEvent(shared_->calls[index].release);
}

HeldRootConnector::~HeldRootConnector() {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  for (const Call& call : shared_->calls) SetEvent(call.release);
}

RootConnector HeldRootConnector::Connector() const {
  return [shared = shared_](const std::u16string& computer, RegKey, RegKey* result) {
    Call call{0, nullptr};
    {
      const std::lock_guard<std::mutex> lock(shared->mutex);
      const std::size_t index = shared->names.size();
      shared->names.push_back(computer);
      shared->callers.push_back(OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId()));
      if (index < shared->calls.size()) call = shared->calls[index];
    }
    // A window that waits for the answer on its own thread would never release it: past the
    // deadline the call gives up, and the test fails instead of hanging.
    const bool released = !call.release || WaitForSingleObject(call.release, ScaledMs(kStepDeadlineMs)) == WAIT_OBJECT_0;
    ++shared->answered;
    if (!released) return kReleaseTimedOut;
    if (call.root == 0) return kBadNetPath;
    *result = call.root;
    return reg::kSuccess;
  };
}

bool HeldRootConnector::WaitUntilCallerEnded(std::size_t index) const {
  HANDLE caller = nullptr;
  {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    if (index < shared_->callers.size()) caller = shared_->callers[index];
  }
  return caller && WaitForSingleObject(caller, ScaledMs(kStepDeadlineMs)) == WAIT_OBJECT_0;
}

std::vector<std::u16string> HeldRootConnector::Names() const {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->names;
}

}  // namespace vantrell::test
