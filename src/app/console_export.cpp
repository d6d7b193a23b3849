// export FILE [NAME...]: the view's entries, or those named, written whole as a .reg file.
#include <string>
#include <vector>

#include "app/console_command_parts.h"
#include "app/console_entry_names.h"
#include "app/entry_command_texts.h"
#include "store/hidden_entries.h"
#include "store/reg_file_writer.h"

namespace vantrell {

namespace {

std::string Refusal(const RegFileExport& exported) {
  switch (exported.outcome) {
    case ExportOutcome::AppPathsUnavailable:
      return "Could not open the App Paths Registry Key";
    case ExportOutcome::EntryUnreadable:
      return exported.entry + " could not be read whole";
    case ExportOutcome::NameNotWritable:
      return exported.entry + " holds a name with a line break, which a .reg file cannot hold";
    case ExportOutcome::Written:
      break;
  }
  return "";
}

}  // namespace

int RunExport(const CommandLine& command, ConsoleSystem& system, ConsoleText& text) {
  const std::string& file = command.operands.front();
  // Each name is found as remove finds it; one that names no entry writes no file at all.
  std::vector<std::string> captions;
  const std::vector<std::string> names = AppPathEntryNames(system.registry, command.view);
  bool allFound = true;
  for (auto name = command.operands.begin() + 1; name != command.operands.end(); ++name) {
    if (const auto entry = EntryNamed(names, *name)) {
      captions.push_back(*entry);
    } else {
      text.err += NotFoundText(*name) + "\n";
      allFound = false;
    }
  }
  if (!allFound) {
    text.err += "Nothing was exported\n";
    return kExitRefused;
  }
  const RegFileExport exported = ExportAppPathEntries(system.registry, command.view, captions);
  if (exported.outcome != ExportOutcome::Written) {
    text.err += Refusal(exported) + ": nothing was exported\n";
    return kExitRefused;
  }
  std::string error;
  if (!system.files.write(file, exported.bytes, error)) {
    text.err += error + " Nothing was exported\n";
    return kExitRefused;
  }
  text.out += "Exported " + std::to_string(exported.entries) +
              (exported.entries == 1 ? " Application Path to " : " Application Paths to ") + file + "\n";
  return kExitSuccess;
}

}  // namespace vantrell
