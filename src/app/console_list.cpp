// list and check: the entries of one view, read as the window's list reads them.
#include <cstddef>
#include <string>

#include "app/console_command_parts.h"
#include "app/entry_list_formats.h"
#include "app/listed_entries.h"

namespace vantrell {

namespace {

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

int RunList(const CommandLine& command, ConsoleSystem& system, ConsoleText& text) {
  const ListedEntries listed = ReadListedEntries(system.registry, command.view, system.fileStates);
  text.out += FormatEntries(listed.entries, command.view, command.format);
  return kExitSuccess;
}

int RunCheck(const CommandLine& command, ConsoleSystem& system, ConsoleText& text) {
  const ListedEntries listed = ReadListedEntries(system.registry, command.view, system.fileStates);
  std::size_t problems = 0;
  for (const auto& entry : listed.entries) {
    for (const std::string* note : {&entry.missingFileNote, &entry.unexpandedNote}) {
      if (note->empty()) continue;
      text.out += entry.row.name + ": " + *note + "\n";
      ++problems;
    }
  }
  const std::string checked = Counted(listed.entries.size(), "Application Path", "Application Paths");
  if (problems == 0) {
    text.out += "No problems found in " + checked + "\n";
    return kExitSuccess;
  }
  text.out += Counted(problems, "problem", "problems") + " found in " + checked + "\n";
  return kExitProblemsFound;
}

}  // namespace vantrell
