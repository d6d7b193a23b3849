#include "store/entry_details.h"

#include "platform/utf16_text.h"
#include "store/app_paths_access.h"
#include "store/app_paths.h"
#include "store/registry.h"

namespace vantrell {

namespace {

DetailsRead ReadOutcome(SnapshotResult result) {
  switch (result) {
    case SnapshotResult::Taken:
      return DetailsRead::Read;
    case SnapshotResult::TooLarge:
      return DetailsRead::TooLarge;
    case SnapshotResult::Unreadable:
      break;
  }
  return DetailsRead::Unreadable;
}

}  // namespace

EntryDetails ReadEntryDetails(RegistryApi& api, const std::string& caption, AppPathsView view,
                              const SnapshotBounds& bounds) {
  EntryDetails details;
  details.view = view;
  // A caption that names no single key below App Paths could only reach outside it.
  if (!NamesOneSubkey(caption)) return details;
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPaths(registry, view);
  if (access == AppPathsAccess::Unavailable) return details;
  details.readOnly = access == AppPathsAccess::ReadOnly;
  const RegKey appPaths = registry.CurrentKey();
  const std::u16string name = StoredEntryName(api, appPaths, Utf16FromUtf8(caption));
  EntryState state = ReadEntryState(api, appPaths, name, ViewFlags(view), bounds);
  if (state.result == SnapshotResult::Taken && !state.entry) return details;
  details.result = ReadOutcome(state.result);
  if (state.entry) details.entry = std::move(*state.entry);
  return details;
}

DetailsWrite WriteEntryDetails(RegistryApi& api, const EntryDetails& details, const ShellValues& shown,
                               const ShellValues& wanted) {
  if (const ShellValuesCheck check = CheckShellValues(shown, wanted); check != ShellValuesCheck::Valid) {
    return {DetailsOutcome::Invalid, check};
  }
  const KeySnapshot changed = WithShellValues(details.entry, shown, wanted);
  if (changed == details.entry) return {DetailsOutcome::NothingChanged};
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPaths(registry, details.view);
  if (access != AppPathsAccess::Full) {
    return {access == AppPathsAccess::ReadOnly ? DetailsOutcome::ReadOnly : DetailsOutcome::AppPathsUnavailable};
  }
  const RegKey appPaths = registry.CurrentKey();
  const std::uint32_t flags = ViewFlags(details.view);
  const std::u16string& name = details.entry.name;
  // The user edited the entry as it was read: what another program wrote since is not overwritten.
  const EntryState now = ReadEntryState(api, appPaths, name, flags);
  if (now.result != SnapshotResult::Taken || now.entry != details.entry) return {DetailsOutcome::ChangedSince};
  bool putBack = true;
  if (!WriteValuesOf(api, appPaths, name, details.entry, changed, flags, putBack)) {
    return {putBack ? DetailsOutcome::Refused : DetailsOutcome::Partial};
  }
  EntryChange change{ChangeKind::Overwritten, details.view, name};
  HoldChange(change, details.entry, ReadEntryState(api, appPaths, name, flags));
  return {DetailsOutcome::Written, ShellValuesCheck::Valid, std::move(change)};
}

}  // namespace vantrell
