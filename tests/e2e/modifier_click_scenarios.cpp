// A Shift+click in a window started after another window of the program took Ctrl+clicks,
// Delete and Ctrl+Z: the order in which a held Shift was seen lost at the click (one row
// selected), though this driver never released it before the rows were counted.
#include "e2e/scenarios.h"

namespace vantrell::e2e {

void ShiftClickAfterAnEarlierWindowsCtrlKeysSelectsTheRange(Session& session) {
  CtrlClickedRowsAreDeletedAndUndoneAsOne(session);
  // The second window starts in the first one's place.
  ShiftClickedRangeIsKeptWhenTheQuestionIsEscaped(session);
}

}  // namespace vantrell::e2e
