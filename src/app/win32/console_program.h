#pragma once
// The program when it is started with a command: no window, its text to the console.
#include <string>

#include "app/command_line_arguments.h"

namespace vantrell {

// Runs the command against this computer's registry and files; returns its exit code.
int RunConsoleProgram(const CommandLine& command);

// Says what is wrong with the command line; returns the exit code of a usage error.
int ReportUsageErrorOnConsole(const std::string& error);

// Says that the command could not be carried out; returns the exit code of a refusal.
int ReportFailureOnConsole(const std::string& error);

}  // namespace vantrell
