// The program's arguments decide between the window and a console command.
#include "app/command_line_arguments.h"
#include "app/win32/console_program.h"
#include "app/win32/program.h"
#include "app/win32/program_arguments.h"

namespace vantrell {

int StartProgram(HINSTANCE instance) {
  const std::optional<std::vector<std::string>> arguments = ProgramArguments();
  if (!arguments) return ReportFailureOnConsole("the command line could not be read");
  const ParsedCommandLine parsed = ParseCommandLine(*arguments);
  if (!parsed.command) return ReportUsageErrorOnConsole(parsed.error);
  const CommandLine& command = *parsed.command;
  if (command.verb == CommandVerb::Window) return RunProgram(instance, {command.view, command.computer});
  return RunConsoleProgram(command);
}

}  // namespace vantrell
