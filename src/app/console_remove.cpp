// remove NAME...: each entry named is deleted whole or not at all, as the window's Delete of
// several rows does; one that cannot be deleted stops none of the others.
#include <string>

#include "app/console_command_parts.h"
#include "app/entry_command_texts.h"
#include "store/app_path_commands.h"
#include "store/app_path_list.h"
#include "store/app_paths_access.h"
#include "store/command_name.h"

namespace vantrell {

namespace {

// The entry the name means: as given when there is one (in any letter case), else the one
// Create would have made of it ("notepad" for notepad.exe).
std::string EntryNamed(RegistryApi& registry, const std::string& name, AppPathsView view) {
  if (AppPathEntryExists(registry, name, view)) return name;
  std::string typed = name;
  const std::string normalised = NormaliseCommandName(typed);
  return !normalised.empty() && AppPathEntryExists(registry, normalised, view) ? normalised : name;
}

// What the command says of one name; true when the entry was deleted.
bool RemoveOne(RegistryApi& registry, const std::string& name, AppPathsView view, ConsoleText& text) {
  const std::string entry = EntryNamed(registry, name, view);
  switch (DeleteAppPathEntry(registry, entry, view).outcome) {
    case DeleteOutcome::Deleted:
      text.out += "Application Path " + entry + " was Deleted\n";
      return true;
    case DeleteOutcome::NotFound:
      text.err += NotFoundText(name) + "\n";
      return false;
    case DeleteOutcome::ReadOnly:
      text.err += std::string(kReadOnlyDelete) + "\n";
      return false;
    case DeleteOutcome::DeleteFailed:
      text.err += "Application Path " + entry +
                  " could not be Deleted: the registry refused a change, and the entry is as it was\n";
      return false;
    case DeleteOutcome::PartlyDeleted:
      text.err += "Application Path " + entry +
                  " could not be Deleted whole: the registry refused a change, and part of it could not be put back\n";
      return false;
  }
  return false;
}

}  // namespace

int RunRemove(const CommandLine& command, RegistryApi& registry, ConsoleText& text) {
  // Refused once for all the names, before any is looked up.
  if (ProbeAppPathsAccess(registry, command.view) == AppPathsAccess::ReadOnly) {
    text.err += std::string(kReadOnlyDelete) + "\n";
    return kExitRefused;
  }
  bool allDeleted = true;
  for (const auto& name : command.operands) allDeleted = RemoveOne(registry, name, command.view, text) && allDeleted;
  return allDeleted ? kExitSuccess : kExitRefused;
}

}  // namespace vantrell
