#pragma once
// The changes of this run that Ctrl+Z may still undo, newest last. It keeps kUndoLevels of
// them while they fit kUndoBudgetBytes; past either, the oldest go first.
#include <cstddef>
#include <deque>

#include "store/entry_change.h"

namespace vantrell {

inline constexpr std::size_t kUndoLevels = 50;
// Entries are a few values each: the budget only stops a run of changes to huge entries from
// holding on to hundreds of megabytes.
inline constexpr std::size_t kUndoBudgetBytes = 32 * 1024 * 1024;

class UndoHistory {
 public:
  void Push(EntryChange change);
  // Null when there is nothing to undo.
  const EntryChange* Newest() const { return changes_.empty() ? nullptr : &changes_.back(); }
  void DropNewest();
  std::size_t Size() const { return changes_.size(); }

 private:
  std::deque<EntryChange> changes_;
  std::size_t bytes_ = 0;
};

}  // namespace vantrell
