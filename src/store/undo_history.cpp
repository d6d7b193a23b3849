#include "store/undo_history.h"

namespace vantrell {

void UndoHistory::Push(EntryChange change) {
  ChangeStep step;
  step.push_back(std::move(change));
  Push(std::move(step));
}

void UndoHistory::Push(ChangeStep step) {
  if (step.empty()) return;
  const std::size_t bytes = StepBytes(step);
  bytes_ += bytes;
  steps_.push_back({std::move(step), bytes});
  // The newest step stays even alone past the budget: a snapshot is bounded on its own.
  while (steps_.size() > 1 && (steps_.size() > kUndoLevels || bytes_ > kUndoBudgetBytes)) {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
  }
}

void UndoHistory::DropNewest() {
  if (steps_.empty()) return;
  bytes_ -= steps_.back().bytes;
  steps_.pop_back();
}

}  // namespace vantrell
