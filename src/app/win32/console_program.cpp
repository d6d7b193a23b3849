#include "app/win32/console_program.h"

#include <windows.h>

#include "app/console_commands.h"
#include "app/win32/computer_as_asked.h"
#include "app/win32/console_files.h"
#include "app/win32/console_streams.h"
#include "platform/win32/remote_registry_root.h"
#include "platform/win32/win32_registry.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

// Written once each, whole; an error with no console to go to (started from the desktop or a
// shortcut) is shown in a message box rather than lost.
int Deliver(const ConsoleText& text, int code) {
  ConsoleStreams streams;
  streams.WriteOut(text.out);
  if (!streams.WriteErr(text.err) && !text.err.empty()) {
    MessageBoxW(nullptr, WideText(text.err).c_str(), L"Vantrell", MB_OK | (code == kExitSuccess ? 0 : MB_ICONERROR));
  }
  return code;
}

}  // namespace

int RunConsoleProgram(const CommandLine& command) {
  Win32RegistryApi local;
  ComputerRegistry registry(local, &ConnectRemoteRoot);
  if (const auto failure = ConnectAsAsked(registry, command.computer, command.view)) {
    return ReportFailureOnConsole(*failure);
  }
  ConsoleSystem system{registry, FileLookupFor(command.computer), SystemConsoleFiles()};
  ConsoleText text;
  const int code = RunConsoleCommand(command, system, text);
  return Deliver(text, code);
}

int ReportUsageErrorOnConsole(const std::string& error) {
  ConsoleText text;
  const int code = ReportUsageError(error, text);
  return Deliver(text, code);
}

int ReportFailureOnConsole(const std::string& error) {
  return Deliver({"", "vantrell: " + error + "\n"}, kExitRefused);
}

}  // namespace vantrell
