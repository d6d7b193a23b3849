#pragma once
// Writing an import's plan (reg_file_plan.h) into the registry as one undo step. Each entry
// goes all or nothing: one found otherwise than when the plan was made is not touched, and a
// refused write puts back what it wrote; one that fails stops none of the others. Nothing is
// ever written outside the entry's own key, but for the user's own App Paths key, made when
// missing as Create makes it.
//
//   ImportApplied done = ApplyImportPlan(api, plan.entries);
//   history.Push(std::move(done.step));   // Ctrl+Z undoes the whole import (change_step.h)
//   for (const ImportEntryResult& r : done.results) ... r.outcome says what became of each
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/change_step.h"
#include "store/reg_file_plan.h"

namespace vantrell {

enum class ImportEntryOutcome {
  Applied,
  ChangedSince,         // not as the plan found it: nothing written
  ReadOnly,             // this user may only read the view's App Paths: nothing written
  AppPathsUnavailable,  // the view's App Paths cannot be opened: nothing written
  Refused,              // the registry refused a step; the entry is as it was
  Partial,              // the registry refused a step, and what was written could not all be put back
};

struct ImportEntryResult {
  ImportKind kind = ImportKind::New;
  AppPathsView view = AppPathsView::Machine;
  std::u16string name;
  ImportEntryOutcome outcome = ImportEntryOutcome::Refused;
};

struct ImportApplied {
  ChangeStep step;                          // the change of each entry applied, in plan order
  std::vector<ImportEntryResult> results;  // one per planned entry, in plan order

  bool AllApplied() const;
};

ImportApplied ApplyImportPlan(RegistryApi& api, const std::vector<ImportEntry>& entries);

}  // namespace vantrell
