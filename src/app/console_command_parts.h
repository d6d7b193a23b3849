#pragma once
// The console commands one by one, for RunConsoleCommand; each returns its exit code.
#include "app/console_commands.h"

namespace vantrell {

int RunList(const CommandLine& command, RegistryApi& registry, const FileLookup& files, ConsoleText& text);
int RunCheck(const CommandLine& command, RegistryApi& registry, const FileLookup& files, ConsoleText& text);
int RunAdd(const CommandLine& command, RegistryApi& registry, const FileLookup& files, ConsoleText& text);
int RunRemove(const CommandLine& command, RegistryApi& registry, ConsoleText& text);

}  // namespace vantrell
