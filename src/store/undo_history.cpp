#include "store/undo_history.h"

namespace vantrell {

void UndoHistory::Push(EntryChange change) {
  bytes_ += ChangeBytes(change);
  changes_.push_back(std::move(change));
  // The newest change stays even alone past the budget: a snapshot is bounded on its own.
  while (changes_.size() > 1 && (changes_.size() > kUndoLevels || bytes_ > kUndoBudgetBytes)) {
    bytes_ -= ChangeBytes(changes_.front());
    changes_.pop_front();
  }
}

void UndoHistory::DropNewest() {
  if (changes_.empty()) return;
  bytes_ -= ChangeBytes(changes_.back());
  changes_.pop_back();
}

}  // namespace vantrell
