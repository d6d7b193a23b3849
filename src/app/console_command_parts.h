#pragma once
// The console commands one by one, for RunConsoleCommand; each returns its exit code.
#include "app/console_commands.h"

namespace vantrell {

int RunList(const CommandLine& command, ConsoleSystem& system, ConsoleText& text);
int RunCheck(const CommandLine& command, ConsoleSystem& system, ConsoleText& text);
int RunAdd(const CommandLine& command, ConsoleSystem& system, ConsoleText& text);
int RunRemove(const CommandLine& command, ConsoleSystem& system, ConsoleText& text);
int RunExport(const CommandLine& command, ConsoleSystem& system, ConsoleText& text);
int RunImport(const CommandLine& command, ConsoleSystem& system, ConsoleText& text);

}  // namespace vantrell
