#pragma once
// What the window and the command line say of each entry an import plans or writes.
#include "store/reg_file_apply.h"
#include "store/reg_file_plan.h"

namespace vantrell {

// "new", "overwritten", "deleted".
const char* ImportKindText(ImportKind kind);

// Why the entry was not written ("changed by another program since the preview", ...).
const char* WhyImportNotApplied(ImportEntryOutcome outcome);

}  // namespace vantrell
