#include "store/reg_file_plan.h"

#include <algorithm>
#include <variant>

#include "platform/registry_name_case.h"
#include "store/app_paths_access.h"
#include "store/entry_change.h"
#include "store/reg_file_places.h"
#include "store/registry.h"

namespace vantrell {

namespace {

// One key line of the file, placed below an entry.
struct PlacedKey {
  const RegFileKey* key;
  std::vector<std::u16string> belowEntry;  // the subkeys' names below the entry
};

// The keys of the file that name one entry, in file order.
struct EntryKeys {
  AppPathsView view;
  std::u16string name;  // as the file first spells it
  std::vector<PlacedKey> keys;
};

std::optional<RegFileRefusal> GroupByEntry(const RegFile& file, std::vector<EntryKeys>& entries) {
  for (const RegFileKey& key : file.keys) {
    std::variant<RegFilePlace, RegFileProblem> placed = PlaceOfKey(key.path);
    if (const RegFileProblem* problem = std::get_if<RegFileProblem>(&placed)) return RegFileRefusal{*problem, key.line};
    RegFilePlace& place = std::get<RegFilePlace>(placed);
    if (place.below.empty()) {
      if (key.remove) return RegFileRefusal{RegFileProblem::AppPathsDeleted, key.line};
      if (!key.values.empty()) return RegFileRefusal{RegFileProblem::ValueOfAppPaths, key.values.front().line};
      continue;
    }
    const std::u16string& name = place.below.front();
    EntryKeys* group = nullptr;
    for (EntryKeys& entry : entries) {
      if (entry.view == place.view && SameRegistryName(entry.name, name)) group = &entry;
    }
    if (!group) group = &entries.emplace_back(EntryKeys{place.view, name, {}});
    group->keys.push_back({&key, {place.below.begin() + 1, place.below.end()}});
  }
  return std::nullopt;
}

KeySnapshot* FindSubKey(KeySnapshot& key, std::u16string_view name) {
  for (KeySnapshot& subKey : key.subKeys) {
    if (SameRegistryName(subKey.name, name)) return &subKey;
  }
  return nullptr;
}

KeySnapshot& Reach(KeySnapshot& entry, const std::vector<std::u16string>& path) {
  KeySnapshot* key = &entry;
  for (const std::u16string& name : path) {
    KeySnapshot* subKey = FindSubKey(*key, name);
    if (!subKey) {
      subKey = &key->subKeys.emplace_back();
      subKey->name = name;
    }
    key = subKey;
  }
  return *key;
}

void RemoveSubKey(KeySnapshot& entry, const std::vector<std::u16string>& path) {
  KeySnapshot* parent = &entry;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    parent = FindSubKey(*parent, path[i]);
    if (!parent) return;
  }
  std::erase_if(parent->subKeys, [&](const KeySnapshot& subKey) { return SameRegistryName(subKey.name, path.back()); });
}

void ApplyValue(KeySnapshot& key, const RegFileValue& value) {
  auto found = std::find_if(key.values.begin(), key.values.end(),
                            [&](const ValueSnapshot& held) { return SameRegistryName(held.name, value.name); });
  if (value.remove) {
    if (found != key.values.end()) key.values.erase(found);
  } else if (found != key.values.end()) {
    found->type = value.type;
    found->data = value.data;
  } else {
    key.values.push_back({value.name, value.type, value.data});
  }
}

// The entry as the file leaves it, from the entry as it stands.
std::optional<KeySnapshot> EntryAfter(const EntryKeys& entry, std::optional<KeySnapshot> state) {
  for (const PlacedKey& placed : entry.keys) {
    if (placed.key->remove) {
      if (placed.belowEntry.empty()) {
        state.reset();
      } else if (state) {
        RemoveSubKey(*state, placed.belowEntry);
      }
      continue;
    }
    if (!state) {
      state.emplace();
      state->name = entry.name;
    }
    KeySnapshot& key = Reach(*state, placed.belowEntry);
    for (const RegFileValue& value : placed.key->values) ApplyValue(key, value);
  }
  return state;
}

// The entry as it stands; the refusal when it cannot be read whole.
std::optional<RegFileRefusal> ReadBefore(RegistryApi& api, const EntryKeys& entry, std::u16string& storedName,
                                         std::optional<KeySnapshot>& before) {
  TRegistry registry(api);
  const AppPathsAccess access = OpenAppPaths(registry, entry.view);
  const std::size_t line = entry.keys.front().key->line;
  if (access == AppPathsAccess::Unavailable) {
    // The user's own App Paths is made by the first entry written to it.
    if (entry.view == AppPathsView::CurrentUser) return std::nullopt;
    return RegFileRefusal{RegFileProblem::AppPathsUnavailable, line};
  }
  storedName = StoredEntryName(api, registry.CurrentKey(), entry.name);
  EntryState state = ReadEntryState(api, registry.CurrentKey(), storedName, ViewFlags(entry.view));
  if (state.result != SnapshotResult::Taken) return RegFileRefusal{RegFileProblem::CannotHoldEntry, line, entry.name};
  before = std::move(state.entry);
  return std::nullopt;
}

}  // namespace

ImportPlan PlanRegFileImport(RegistryApi& api, const RegFile& file) {
  ImportPlan plan;
  if (file.refusal) return {{}, file.refusal};
  std::vector<EntryKeys> entries;
  if ((plan.refusal = GroupByEntry(file, entries))) return plan;
  for (const EntryKeys& entry : entries) {
    ImportEntry planned{ImportKind::New, entry.view, entry.name};
    if ((plan.refusal = ReadBefore(api, entry, planned.name, planned.before))) {
      plan.entries.clear();
      return plan;
    }
    planned.after = EntryAfter(entry, planned.before);
    if (planned.after == planned.before) continue;
    if (planned.after) planned.after->name = planned.name;
    planned.kind = !planned.before ? ImportKind::New : planned.after ? ImportKind::Overwritten : ImportKind::Deleted;
    plan.entries.push_back(std::move(planned));
  }
  return plan;
}

}  // namespace vantrell
