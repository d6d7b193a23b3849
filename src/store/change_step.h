#pragma once
// One step of undo: the changes one command made, in the order it made them. A Delete of
// several entries is one step of several changes, which Ctrl+Z undoes together.
#include <cstddef>
#include <vector>

#include "platform/registry_api.h"
#include "store/entry_change.h"

namespace vantrell {

using ChangeStep = std::vector<EntryChange>;

// What holding the step costs.
std::size_t StepBytes(const ChangeStep& step);

// Undoes the step's held changes, newest first, once every one of them is found as it was left:
// when another program changed any since (or App Paths cannot be changed), nothing is written
// and that outcome is returned. Each change undone leaves the step; a failing undo stops the
// rest and its outcome is returned, with it and the changes made before it still in the step.
// Changes that were not held stay in the step untouched: nothing can undo them.
UndoOutcome UndoChangeStep(RegistryApi& api, ChangeStep& step);

}  // namespace vantrell
