#pragma once
// Reading the App Path entries for the list and for the input fields.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry_api.h"
#include "store/app_paths_access.h"
#include "store/missing_file_check.h"

namespace vantrell {

struct AppPathRow {
  std::string name;
  // The default value; empty when the entry has none, a placeholder naming its type when it
  // is not text.
  std::string executable;
  bool hasDependencyFolder = false;
  std::string dependencyFolder;  // the "Path" value, shown the same way
  bool holdsValueThatIsNotText = false;
  bool executableExpands = false;  // the default value is REG_EXPAND_SZ
  bool folderExpands = false;      // the "Path" value is REG_EXPAND_SZ
  bool holdsTextTooLong = false;   // a text value too long for a path, shown as a placeholder

  bool operator==(const AppPathRow&) const = default;
};

// Appends one row per subkey of the view's App Paths, in registry order, and says how far App Paths may
// be used. Keys whose full access is refused are read all the same. An entry that cannot be
// opened even for reading keeps its name only; a value that is not text stops nothing. No
// rows when App Paths is missing or unreadable. A value that cannot be fetched raises
// ERegistryException; the rows read so far stay in rows.
AppPathsAccess LoadAppPathRows(RegistryApi& api, std::vector<AppPathRow>& rows,
                               AppPathsView view = AppPathsView::Machine);

// True when the view's App Paths holds an entry of that name (in any letter case).
bool AppPathEntryExists(RegistryApi& api, const std::string& name, AppPathsView view = AppPathsView::Machine);

// Where ShowAppPathEntry puts what it reads; called in this order.
struct AppPathEntryFields {
  std::function<void(const std::string&)> setCommandName;
  std::function<void(const std::string&)> setExecutable;
  std::function<void(const std::string&)> setDependencyFolder;
};

// Fills the fields from the stored entry, read as LoadAppPathRows reads it: the name as
// given, then its default value and its "Path" value (empty text for missing values, values
// that are not text or too long for a path, or a missing entry). A read that raises leaves the later fields unset.
void ShowAppPathEntry(RegistryApi& api, const std::string& commandName, const AppPathEntryFields& fields,
                      AppPathsView view = AppPathsView::Machine);

// The entry's default value as ShowAppPathEntry reads it (empty for a missing value, one that is
// not text or one too long for a path), and whether it is REG_EXPAND_SZ; nothing when the entry
// cannot be opened.
std::optional<ExecutableText> ReadAppPathExecutable(RegistryApi& api, const std::string& commandName,
                                                    AppPathsView view = AppPathsView::Machine);

}  // namespace vantrell
