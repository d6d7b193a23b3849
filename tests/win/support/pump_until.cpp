#include "win/support/pump_until.h"

#include <windows.h>

#include <string>

#include "win/support/deadline.h"
#include "win/support/gui_test.h"

namespace vantrell::test {

testing::AssertionResult PumpUntil(const std::function<bool()>& done, std::string_view what) {
  const DWORD deadline = ScaledMs(kStepDeadlineMs);
  for (const ULONGLONG start = GetTickCount64(); GetTickCount64() - start < deadline;) {
    PumpMessages();
    if (done()) return testing::AssertionSuccess();
    // Sleeps until a message comes, or briefly for what arrives without one.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  if (done()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "waited " << DeadlineText(deadline) << " for " << what;
}

}  // namespace vantrell::test
