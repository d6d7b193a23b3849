#pragma once
// The console commands, run against a registry and the machine's files, each through the same
// store calls and with the same refusals as the window. What they print is gathered whole and
// written once by the caller: a long list is not written row by row.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The files a command reads and writes, named as the user typed them (UTF-8).
struct ConsoleFiles {
  // The whole file; none, with `error` saying what could not be done and why, when it cannot
  // be read or holds more than `maxBytes` (then without reading it).
  std::function<std::optional<std::vector<std::uint8_t>>(const std::string& path, std::size_t maxBytes,
                                                         std::string& error)>
      read;
  // Makes the file hold exactly `bytes`; false, with `error` as for `read` and no file left
  // half written, when it cannot.
  std::function<bool(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error)> write;
};

// What the commands reach: the registry, the states of the files entries name, the files the
// user names.
struct ConsoleSystem {
  RegistryApi& registry;
  FileLookup fileStates;
  ConsoleFiles files;
};

// Runs list, add, remove, export, import, check, --help or --version; returns the exit code.
// Registry errors end the command with their message in `err` and kExitRefused.
int RunConsoleCommand(const CommandLine& command, ConsoleSystem& system, ConsoleText& text);

// What a usage error prints, and its exit code.
int ReportUsageError(const std::string& error, ConsoleText& text);

std::string UsageText();

}  // namespace vantrell
