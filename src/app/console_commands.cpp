#include "app/console_commands.h"

#include "app/console_command_parts.h"
#include "platform/exception.h"

#ifndef VANTRELL_VERSION
#error "the build names the program's version"
#endif

namespace vantrell {

namespace {

constexpr char kUsage[] =
    "Usage:\n"
    "  vantrell [--view VIEW] [--computer NAME]   start the window on that view and computer\n"
    "  vantrell list [--format table|csv|json]    list the entries and their marks\n"
    "  vantrell add NAME EXECUTABLE [--path FOLDER] [--force]\n"
    "                                             add an entry, or overwrite the one of that name\n"
    "  vantrell remove NAME...                    delete each entry named, whole or not at all\n"
    "  vantrell export FILE [NAME...]             write entries to a .reg file\n"
    "  vantrell import FILE [--dry-run]           write the entries of a .reg file\n"
    "  vantrell check                             name the entries whose file is missing, or\n"
    "                                             whose REG_SZ text the shell will not expand\n"
    "  vantrell --help | --version\n"
    "\n"
    "Every command takes --view machine|machine32|user (the machine's App Paths, as 64-bit or\n"
    "32-bit programs see them, or the current user's; machine when not given) and\n"
    "--computer NAME. add refuses an executable that names no existing file unless --force.\n"
    "\n"
    "Exit codes: 0 success, 1 usage error, 2 refused or failed, 3 check found problems.\n";

}  // namespace

std::string UsageText() { return kUsage; }

int ReportUsageError(const std::string& error, ConsoleText& text) {
  text.err += "vantrell: " + error + "\nTry 'vantrell --help'.\n";
  return kExitUsageError;
}

int RunConsoleCommand(const CommandLine& command, ConsoleSystem& system, ConsoleText& text) {
  try {
    switch (command.verb) {
      case CommandVerb::Help:
        text.out += kUsage;
        return kExitSuccess;
      case CommandVerb::Version:
        text.out += "Vantrell " VANTRELL_VERSION "\n";
        return kExitSuccess;
      case CommandVerb::List:
        return RunList(command, system, text);
      case CommandVerb::Check:
        return RunCheck(command, system, text);
      case CommandVerb::Add:
        return RunAdd(command, system, text);
      case CommandVerb::Remove:
        return RunRemove(command, system, text);
      case CommandVerb::Export:
        return RunExport(command, system, text);
      case CommandVerb::Import:
        return RunImport(command, system, text);
      case CommandVerb::Window:
        break;
    }
    // The window is no console command: the program starts it before it gets here.
    text.err += "vantrell: no command given\n";
    return kExitUsageError;
  } catch (const Exception& error) {
    text.err += "vantrell: " + error.Message() + "\n";
    return kExitRefused;
  }
}

}  // namespace vantrell
