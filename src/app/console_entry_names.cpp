#include "app/console_entry_names.h"

#include "platform/registry_name_case.h"
#include "platform/utf16_text.h"
#include "store/command_name.h"
#include "store/hidden_entries.h"

namespace vantrell {

std::optional<std::string> EntryNamed(const std::vector<std::string>& names, const std::string& typed) {
  std::string field = typed;
  const std::u16string normalised = Utf16FromUtf8(NormaliseCommandName(field));
  const std::u16string asTyped = Utf16FromUtf8(typed);
  // The name as typed first: "a b.exe" is that entry, not "ab.exe".
  for (const std::u16string* wanted : {&asTyped, &normalised}) {
    if (wanted->empty()) continue;
    for (const std::string& name : names) {
      if (SameRegistryName(Utf16FromUtf8(name), *wanted)) return name;
    }
  }
  return std::nullopt;
}

std::optional<std::string> EntryNamed(RegistryApi& registry, AppPathsView view, const std::string& typed) {
  return EntryNamed(AppPathEntryNames(registry, view), typed);
}

}  // namespace vantrell
