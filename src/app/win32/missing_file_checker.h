#pragma once
// Checks off the window's thread which entries point to a missing file, so that a path on a
// network that does not answer never holds up the window. One worker thread per checker; a
// newer check voids the older ones, and only the newest one's notes are ever handed out.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/missing_file_check.h"

namespace vantrell {

struct MissingFileCheckerState;

class MissingFileChecker {
 public:
  // When a check is done, `doneMessage` is posted to the window it was started for, with the
  // check's number in wParam.
  MissingFileChecker(FileLookup files, UINT doneMessage);
  // Stops the worker. One held up by a path that does not answer is not waited for: it ends
  // by itself once the path answers, and its notes are dropped.
  ~MissingFileChecker();
  MissingFileChecker(const MissingFileChecker&) = delete;
  MissingFileChecker& operator=(const MissingFileChecker&) = delete;

  // Voids every earlier check and starts checking these. Never waits for the worker.
  void Start(HWND window, std::vector<ExecutableText> executables);
  // The notes of check `number` (MissingFileNote, one per executable, in the order given),
  // once it is done; nothing when a later Start voided it or its notes were taken already.
  std::optional<std::vector<std::string>> TakeNotes(std::uint64_t number);

 private:
  std::shared_ptr<MissingFileCheckerState> shared_;
  HANDLE thread_ = nullptr;  // started by the first check
};

}  // namespace vantrell
