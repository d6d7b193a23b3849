// remove NAME...: each entry named is deleted whole or not at all, as the window's Delete of
// several rows does; one that cannot be deleted stops none of the others.
#include <string>

#include "app/console_command_parts.h"
#include "app/console_entry_names.h"
#include "app/entry_command_texts.h"
#include "store/app_path_commands.h"
#include "store/app_paths_access.h"

namespace vantrell {

namespace {

// What the command says of one name; true when the entry was deleted.
bool RemoveOne(RegistryApi& registry, const std::string& name, AppPathsView view, ConsoleText& text) {
  // Looked up again for each name: the one before may have been another spelling of it.
  const std::string entry = EntryNamed(registry, view, name).value_or(name);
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

int RunRemove(const CommandLine& command, ConsoleSystem& system, ConsoleText& text) {
  RegistryApi& registry = system.registry;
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
