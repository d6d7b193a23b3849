#pragma once
// What importing a registry file would do, found before anything is written: each App Paths
// entry the file names, as new, overwritten or deleted, with the entry as it stands and as the
// file leaves it. The file means what it means to the system's registry editor: the keys and
// values it names are written, a [-key] deletes that key with everything below it, "name"=-
// deletes that value, and whatever else the entry holds stays. Names compare as the registry
// compares them: an entry keeps the spelling it has, a new key or value takes the file's.
//
//   RegFile file = ParseRegFile(bytes);
//   ImportPlan plan = file.refusal ? ImportPlan{{}, file.refusal} : PlanRegFileImport(api, file);
//   if (plan.refusal) show RegFileRefusalText(*plan.refusal);      // nothing was written
//   else show plan.entries, then ApplyImportPlan(api, plan.entries)  (reg_file_apply.h)
//
// Refused whole, naming the first line that shows it: a key that is not App Paths or below an
// entry of it in one of the three views (reg_file_places.h), App Paths itself deleted, a value
// (or a value's deletion) on App Paths itself. [App Paths] with no values changes nothing. An
// entry the file changes that cannot be read whole refuses the file too, as does a machine
// view whose App Paths cannot be opened (the user's own is made by the import when missing).
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/key_snapshot.h"
#include "store/reg_file.h"

namespace vantrell {

enum class ImportKind { New, Overwritten, Deleted };

struct ImportEntry {
  ImportKind kind = ImportKind::New;
  AppPathsView view = AppPathsView::Machine;
  std::u16string name;                // as the entry is spelt in the registry, or in the file when new
  std::optional<KeySnapshot> before;  // none for a new entry
  std::optional<KeySnapshot> after;   // none for a deleted one
};

struct ImportPlan {
  std::vector<ImportEntry> entries;  // in the order the file first names them; none it leaves as they are
  std::optional<RegFileRefusal> refusal;
};

ImportPlan PlanRegFileImport(RegistryApi& api, const RegFile& file);

}  // namespace vantrell
