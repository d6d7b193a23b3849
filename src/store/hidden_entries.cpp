#include "store/hidden_entries.h"

#include <unordered_set>

#include "platform/registry_name_case.h"
#include "platform/utf16_text.h"
#include "store/app_paths_access.h"
#include "store/registry.h"

namespace vantrell {

namespace {

constexpr char kHiddenNote[] = "Hidden for this user by the Current user entry";
constexpr char kHidesNote[] = "Hides the This computer entry of the same name";

bool IsUserView(AppPathsView view) { return view == AppPathsView::CurrentUser; }

// The name as the registry compares it: two names are the same when their keys are equal.
std::u16string ComparedName(const std::string& name) {
  std::u16string folded = Utf16FromUtf8(name);
  for (char16_t& unit : folded) unit = FoldRegistryNameUnit(unit);
  return folded;
}

}  // namespace

AppPathsView CounterpartView(AppPathsView view) {
  return IsUserView(view) ? AppPathsView::Machine : AppPathsView::CurrentUser;
}

std::vector<std::string> AppPathEntryNames(RegistryApi& api, AppPathsView view) {
  TRegistry registry(api);
  registry.SetAccess(reg::kKeyRead);
  std::vector<std::string> names;
  if (OpenAppPaths(registry, view) != AppPathsAccess::Unavailable) registry.GetKeyNames(names);
  return names;
}

std::vector<std::string> HiddenEntryNotes(const std::vector<std::string>& names,
                                          const std::vector<std::string>& counterpartNames, AppPathsView view) {
  std::vector<std::string> notes(names.size());
  if (counterpartNames.empty()) return notes;
  std::unordered_set<std::u16string> counterparts;
  counterparts.reserve(counterpartNames.size());
  for (const std::string& name : counterpartNames) counterparts.insert(ComparedName(name));
  const char* note = IsUserView(view) ? kHidesNote : kHiddenNote;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (counterparts.contains(ComparedName(names[i]))) notes[i] = note;
  }
  return notes;
}

std::string HiddenEntriesNotice(std::size_t count, AppPathsView view) {
  if (count == 0) return "";
  const bool one = count == 1;
  const std::string counted = "; " + std::to_string(count) + (one ? " entry " : " entries ");
  if (IsUserView(view)) return counted + (one ? "hides a This computer entry" : "hide This computer entries");
  return counted + (one ? "is hidden for this user by a Current user entry"
                        : "are hidden for this user by Current user entries");
}

}  // namespace vantrell
