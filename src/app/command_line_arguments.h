#pragma once
// The program's arguments, parsed without any system call: a verb with its operands and
// options for the console commands, or none for the window with its start options.
#include <optional>
#include <string>
#include <vector>

#include "store/app_paths_view.h"

namespace vantrell {

enum class CommandVerb { Window, List, Add, Remove, Export, Import, Check, Help, Version };
enum class ListFormat { Table, Csv, Json };

struct CommandLine {
  CommandVerb verb = CommandVerb::Window;
  AppPathsView view = AppPathsView::Machine;
  bool viewGiven = false;               // --view was given (import then takes only that view's entries)
  std::optional<std::string> computer;  // --computer NAME
  ListFormat format = ListFormat::Table;
  std::vector<std::string> operands;    // after the verb, in their order
  std::optional<std::string> folder;    // add --path FOLDER
  bool force = false;                   // add --force: write a missing executable all the same
  bool dryRun = false;                  // import --dry-run

  bool operator==(const CommandLine&) const = default;
};

struct ParsedCommandLine {
  std::optional<CommandLine> command;  // none: a usage error
  std::string error;                   // what was wrong, when there is no command
};

// `arguments` without the program's own name, UTF-8. Options may stand before or after the
// verb ("--name VALUE" or "--name=VALUE"); "--" makes every later argument an operand. Each
// option may be given once and only with the verbs it belongs to.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The word --view takes for the view: machine, machine32 or user.
std::string ViewWord(AppPathsView view);

}  // namespace vantrell
