#include "app/win32/process_start_wait.h"

namespace vantrell {

namespace {

// How long the new process may take to show its window before the caller gives up waiting: an
// elevated start's consent prompt comes before the process exists, so this is start-up alone.
constexpr DWORD kStartWaitMilliseconds = 30000;

}  // namespace

StartState WaitUntilStarted(HANDLE process) {
  // An ended process counts as idle to some systems, and an elevated one may give no answer
  // about its input at all: it has started when it waits for input, or gives no answer, and runs.
  if (WaitForInputIdle(process, kStartWaitMilliseconds) == WAIT_TIMEOUT) return StartState::StillStarting;
  return WaitForSingleObject(process, 0) == WAIT_TIMEOUT ? StartState::Started : StartState::Ended;
}

}  // namespace vantrell
