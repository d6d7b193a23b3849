#pragma once
// The registry side of an entry's details: the entry read whole, and the shell's values the
// user edited written back as one change that Ctrl+Z undoes whole.
#include <optional>
#include <string>

#include "platform/registry_api.h"
#include "store/app_paths_view.h"
#include "store/entry_change.h"
#include "store/key_snapshot.h"
#include "store/shell_values.h"

namespace vantrell {

enum class DetailsRead {
  Read,
  NotFound,    // no such entry (or App Paths cannot be opened)
  TooLarge,    // past the bounds an entry is held within
  Unreadable,  // a key or value could not be read whole
};

struct EntryDetails {
  DetailsRead result = DetailsRead::NotFound;
  AppPathsView view = AppPathsView::Machine;
  KeySnapshot entry;       // when Read; its name as the entry is spelt in the registry
  bool readOnly = false;   // this user may only read App Paths
};

// Reads the entry named by the list row's caption, every value and subkey, for reading only.
EntryDetails ReadEntryDetails(RegistryApi& api, const std::string& caption, AppPathsView view = AppPathsView::Machine,
                              const SnapshotBounds& bounds = {});

enum class DetailsOutcome {
  Written,
  NothingChanged,       // the editors hold what they were shown with: nothing written
  Invalid,              // a value the user changed is refused (see `check`): nothing written
  ReadOnly,             // nothing written
  AppPathsUnavailable,  // nothing written
  ChangedSince,         // another program changed or removed the entry since it was read: nothing written
  Refused,              // the registry refused a step; the entry is as it was
  Partial,              // the registry refused a step, and what was written could not all be put back
};

struct DetailsWrite {
  DetailsOutcome outcome = DetailsOutcome::AppPathsUnavailable;
  ShellValuesCheck check = ShellValuesCheck::Valid;  // why, when Invalid
  std::optional<EntryChange> change;                 // when Written: an overwrite, held whole
};

// Writes what the editors changed from `shown` to `wanted` into the entry read as
// `details`, all or nothing: only the values changed are written, and a step the registry
// refuses puts back what was written.
DetailsWrite WriteEntryDetails(RegistryApi& api, const EntryDetails& details, const ShellValues& shown,
                               const ShellValues& wanted);

}  // namespace vantrell
