#include "app/import_entry_texts.h"

namespace vantrell {

const char* ImportKindText(ImportKind kind) {
  switch (kind) {
    case ImportKind::New:
      return "new";
    case ImportKind::Overwritten:
      return "overwritten";
    case ImportKind::Deleted:
      break;
  }
  return "deleted";
}

const char* WhyImportNotApplied(ImportEntryOutcome outcome) {
  switch (outcome) {
    case ImportEntryOutcome::ChangedSince:
      return "changed by another program since the preview";
    case ImportEntryOutcome::ReadOnly:
      return "read-only for this user";
    case ImportEntryOutcome::AppPathsUnavailable:
      return "the App Paths Registry Key could not be opened";
    case ImportEntryOutcome::Partial:
      return "refused by the registry part-way, and not all could be put back";
    case ImportEntryOutcome::Refused:
    case ImportEntryOutcome::Applied:
      break;
  }
  return "refused by the registry, left as it was";
}

}  // namespace vantrell
