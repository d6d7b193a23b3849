#include "store/change_step.h"

#include <numeric>
#include <optional>

namespace vantrell {

std::size_t StepBytes(const ChangeStep& step) {
  return std::accumulate(step.begin(), step.end(), std::size_t{0},
                         [](std::size_t sum, const EntryChange& change) { return sum + ChangeBytes(change); });
}

UndoOutcome UndoChangeStep(RegistryApi& api, ChangeStep& step) {
  for (const EntryChange& change : step) {
    if (change.held != SnapshotResult::Taken) continue;
    if (const std::optional<UndoOutcome> stop = WhatStopsUndo(api, change)) return *stop;
  }
  for (std::size_t i = step.size(); i-- > 0;) {
    if (step[i].held != SnapshotResult::Taken) continue;
    const UndoOutcome outcome = UndoEntryChange(api, step[i]);
    if (outcome != UndoOutcome::Undone) return outcome;
    step.erase(step.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return UndoOutcome::Undone;
}

}  // namespace vantrell
