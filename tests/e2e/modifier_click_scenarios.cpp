// A Shift+click in a window started after another window of the program took Ctrl+clicks,
// Delete and Ctrl+Z: in this order the desktop's state of the held Shift went up during the
// click, before this driver released it, and the click selected one row.
#include "e2e/scenarios.h"

namespace vantrell::e2e {

void ShiftClickAfterAnEarlierWindowsCtrlKeysSelectsTheRange(Session& session) {
  CtrlClickedRowsAreDeletedAndUndoneAsOne(session);
  // The second window starts in the first one's place.
  ShiftClickedRangeIsKeptWhenTheQuestionIsEscaped(session);
}

}  // namespace vantrell::e2e
