#include "app/win32/console_program.h"

#include <windows.h>

#include <cstddef>
#include <string>

#include "app/console_commands.h"
#include "app/win32/computer_as_asked.h"
#include "app/win32/console_files.h"
#include "app/win32/console_streams.h"
#include "platform/utf8_text.h"
#include "platform/win32/remote_registry_root.h"
#include "platform/win32/win32_registry.h"
#include "ui/win32/code_page_text.h"

namespace vantrell {

namespace {

// The most of a command's text a message box shows.
constexpr std::size_t kMessageBoxBytes = 4096;

// Written once each, whole. Started with no console to write to and no redirection (from the
// desktop or a shortcut), the program shows the text in a message box rather than lose it.
int Deliver(const ConsoleText& text, int code) {
  ConsoleStreams streams;
  if (!streams.Unreachable()) {
    // Output that did not all arrive (a full disk, a closed pipe) is no success.
    const bool written = streams.WriteOut(text.out);
    streams.WriteErr(written ? text.err : text.err + "vantrell: the output could not be written\n");
    return written ? code : kExitRefused;
  }
  const std::string all = text.out + text.err;
  if (all.empty()) return code;
  std::string shown(Utf8PrefixWithinBytes(all, kMessageBoxBytes));
  if (shown.size() < all.size()) shown += "...";
  MessageBoxW(nullptr, WideText(shown).c_str(), L"Vantrell", MB_OK | (code == kExitSuccess ? 0 : MB_ICONERROR));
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
