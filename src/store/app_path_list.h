#pragma once
// Reading the App Path entries for the list and for the input fields.
#include <functional>
#include <string>
#include <vector>

#include "platform/registry_api.h"

namespace vantrell {

struct AppPathRow {
  std::string name;
  std::string executable;  // empty when the entry has no default value
  bool hasDependencyFolder = false;
  std::string dependencyFolder;

  bool operator==(const AppPathRow&) const = default;
};

// Appends one row per App Paths subkey, in registry order. An entry that cannot be
// opened keeps its name only. A value of the wrong type raises ERegistryException; the
// rows read so far, the failing one with what it had received, stay in rows. No rows
// when the App Paths key cannot be opened with full access.
void LoadAppPathRows(RegistryApi& api, std::vector<AppPathRow>& rows);

// Where ShowAppPathEntry puts what it reads; called in this order.
struct AppPathEntryFields {
  std::function<void(const std::string&)> setCommandName;
  std::function<void(const std::string&)> setExecutable;
  std::function<void(const std::string&)> setDependencyFolder;
};

// Fills the fields from the stored entry: the name as given, then its default value and
// its "Path" value (empty text for missing values or a missing entry). A read that
// raises leaves the later fields unset.
void ShowAppPathEntry(RegistryApi& api, const std::string& commandName, const AppPathEntryFields& fields);

}  // namespace vantrell
