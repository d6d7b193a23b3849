#pragma once
// The console commands, run against a registry and the machine's files, each through the same
// store calls and with the same refusals as the window. What they print is gathered whole and
// written once by the caller: a long list is not written row by row.
#include <string>

#include "app/command_line_arguments.h"
#include "platform/registry_api.h"
#include "store/missing_file_check.h"

namespace vantrell {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsageError = 1;
inline constexpr int kExitRefused = 2;        // refused or failed, in part or whole
inline constexpr int kExitProblemsFound = 3;  // check found entries the shell will not use as they read

// What a command prints: `out` for its results, `err` for refusals and errors; UTF-8.
struct ConsoleText {
  std::string out;
  std::string err;
};

// Runs list, add, remove, check, --help or --version; returns the exit code. Registry errors
// end the command with their message in `err` and kExitRefused.
int RunConsoleCommand(const CommandLine& command, RegistryApi& registry, const FileLookup& files, ConsoleText& text);

// What a usage error prints, and its exit code.
int ReportUsageError(const std::string& error, ConsoleText& text);

std::string UsageText();

}  // namespace vantrell
