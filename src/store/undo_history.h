#pragma once
// The steps of this run that Ctrl+Z may still undo, newest last. It keeps kUndoLevels of
// them while they fit kUndoBudgetBytes; past either, the oldest go first.
#include <cstddef>
#include <deque>

#include "store/change_step.h"
#include "store/entry_change.h"

namespace vantrell {

inline constexpr std::size_t kUndoLevels = 50;
// Entries are a few values each: the budget only stops a run of changes to huge entries from
// holding on to hundreds of megabytes.
inline constexpr std::size_t kUndoBudgetBytes = 32 * 1024 * 1024;

class UndoHistory {
 public:
  // A step of the one change.
  void Push(EntryChange change);
  // A step of several changes (none: nothing is kept).
  void Push(ChangeStep step);
  // Null when there is nothing to undo. What an undo leaves of it may be changed in place.
  ChangeStep* Newest() { return steps_.empty() ? nullptr : &steps_.back().step; }
  void DropNewest();
  std::size_t Size() const { return steps_.size(); }

 private:
  struct HeldStep {
    ChangeStep step;
    std::size_t bytes;  // as pushed: what an undo leaves of the step counts until it is dropped
  };
  std::deque<HeldStep> steps_;
  std::size_t bytes_ = 0;
};

}  // namespace vantrell
