#include "win/support/pump_until.h"

#include <windows.h>

#include "win/support/gui_test.h"

namespace vantrell::test {

bool PumpUntil(const std::function<bool()>& done) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < 3000;) {
    PumpMessages();
    if (done()) return true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  return done();
}

}  // namespace vantrell::test
