#include "store/reg_file_apply.h"

#include <algorithm>

#include "store/app_paths_access.h"
#include "store/entry_change.h"
#include "store/key_tree_delete.h"
#include "store/key_tree_rewrite.h"
#include "store/key_tree_write.h"
#include "store/registry.h"

namespace vantrell {

namespace {

ImportEntryOutcome WriteNew(RegistryApi& api, RegKey appPaths, const KeySnapshot& after, std::uint32_t view) {
  switch (WriteNewKey(api, appPaths, after, view)) {
    case KeyWrite::Written:
      return ImportEntryOutcome::Applied;
    case KeyWrite::WasThere:
      return ImportEntryOutcome::ChangedSince;
    case KeyWrite::NotCreated:
      return ImportEntryOutcome::Refused;
    case KeyWrite::FailedAfterCreate:
      break;
  }
  // The key was made here, so all of it is ours to remove.
  return DeleteKeyTree(api, appPaths, after.name, nullptr, view) == TreeDeletion::Deleted
             ? ImportEntryOutcome::Refused
             : ImportEntryOutcome::Partial;
}

ImportEntryOutcome Delete(RegistryApi& api, RegKey appPaths, const KeySnapshot& before, std::uint32_t view) {
  switch (DeleteKeyTree(api, appPaths, before.name, &before, view)) {
    case TreeDeletion::Deleted:
      return ImportEntryOutcome::Applied;
    case TreeDeletion::Refused:
    case TreeDeletion::PutBack:
      return ImportEntryOutcome::Refused;
    case TreeDeletion::Partial:
      break;
  }
  return ImportEntryOutcome::Partial;
}

ImportEntryOutcome Overwrite(RegistryApi& api, RegKey appPaths, const ImportEntry& entry, std::uint32_t view) {
  switch (RewriteKeyTree(api, appPaths, *entry.before, *entry.after, view)) {
    case TreeRewrite::Written:
      return ImportEntryOutcome::Applied;
    case TreeRewrite::PutBack:
      return ImportEntryOutcome::Refused;
    case TreeRewrite::Partial:
      break;
  }
  return ImportEntryOutcome::Partial;
}

ChangeKind KindOfChange(ImportKind kind) {
  switch (kind) {
    case ImportKind::New:
      return ChangeKind::Created;
    case ImportKind::Overwritten:
      return ChangeKind::Overwritten;
    case ImportKind::Deleted:
      break;
  }
  return ChangeKind::Deleted;
}

ImportEntryOutcome ApplyEntry(RegistryApi& api, const ImportEntry& entry, ChangeStep& step) {
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPathsToWrite(registry, entry.view);
  if (access == AppPathsAccess::ReadOnly) return ImportEntryOutcome::ReadOnly;
  if (access == AppPathsAccess::Unavailable) return ImportEntryOutcome::AppPathsUnavailable;
  const RegKey appPaths = registry.CurrentKey();
  const std::uint32_t view = ViewFlags(entry.view);
  const EntryState now = ReadEntryState(api, appPaths, entry.name, view);
  if (now.result != SnapshotResult::Taken || now.entry != entry.before) return ImportEntryOutcome::ChangedSince;
  const ImportEntryOutcome outcome = entry.kind == ImportKind::New       ? WriteNew(api, appPaths, *entry.after, view)
                                     : entry.kind == ImportKind::Deleted ? Delete(api, appPaths, *entry.before, view)
                                                                         : Overwrite(api, appPaths, entry, view);
  if (outcome != ImportEntryOutcome::Applied) return outcome;
  EntryChange change{KindOfChange(entry.kind), entry.view, entry.name};
  if (entry.kind == ImportKind::Deleted) {
    change.before = entry.before;
  } else {
    HoldChange(change, entry.before, ReadEntryState(api, appPaths, entry.name, view));
  }
  step.push_back(std::move(change));
  return outcome;
}

}  // namespace

bool ImportApplied::AllApplied() const {
  return std::all_of(results.begin(), results.end(),
                     [](const ImportEntryResult& result) { return result.outcome == ImportEntryOutcome::Applied; });
}

ImportApplied ApplyImportPlan(RegistryApi& api, const std::vector<ImportEntry>& entries) {
  ImportApplied applied;
  for (const ImportEntry& entry : entries) {
    applied.results.push_back({entry.kind, entry.view, entry.name, ApplyEntry(api, entry, applied.step)});
  }
  return applied;
}

}  // namespace vantrell
