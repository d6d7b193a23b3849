// import FILE [--dry-run]: a .reg file of App Paths entries, planned whole before anything is
// written, then written entry by entry, each all or nothing, as the window's import does.
#include <string>

#include "app/console_command_parts.h"
#include "app/entry_command_texts.h"
#include "app/import_entry_texts.h"
#include "platform/utf16_text.h"
#include "store/app_paths_access.h"
#include "store/reg_file_apply.h"
#include "store/reg_file_parser.h"
#include "store/reg_file_plan.h"

namespace vantrell {

namespace {

// "new mine.exe (user)": what the file does to one entry, and in which view.
std::string PlanLine(ImportKind kind, const std::u16string& name, AppPathsView view) {
  return std::string(ImportKindText(kind)) + " " + Utf8FromUtf16(name) + " (" + ViewWord(view) + ")";
}

}  // namespace

int RunImport(const CommandLine& command, ConsoleSystem& system, ConsoleText& text) {
  const std::string& file = command.operands.front();
  std::string error;
  const auto bytes = system.files.read(file, kRegFileMaxBytes, error);
  if (!bytes) {
    text.err += error + " Nothing was imported\n";
    return kExitRefused;
  }
  const RegFile parsed = ParseRegFile(*bytes);
  const ImportPlan plan = parsed.refusal ? ImportPlan{{}, parsed.refusal} : PlanRegFileImport(system.registry, parsed);
  if (plan.refusal) {
    text.err += RegFileRefusalText(*plan.refusal) + "\n";
    return kExitRefused;
  }
  // Asked for one view, the command writes nowhere else.
  for (const auto& entry : plan.entries) {
    if (command.viewGiven && entry.view != command.view) {
      text.err += "The file was not imported: it changes " + PlanLine(entry.kind, entry.name, entry.view) +
                  ", not only entries of --view " + ViewWord(command.view) + ". Nothing was changed.\n";
      return kExitRefused;
    }
  }
  if (command.dryRun) {
    for (const auto& entry : plan.entries) text.out += PlanLine(entry.kind, entry.name, entry.view) + "\n";
    text.out += "Dry run: nothing was written\n";
    return kExitSuccess;
  }
  // As the window's Import: a user who may only read is refused before anything is written.
  for (const auto& entry : plan.entries) {
    if (ProbeAppPathsAccess(system.registry, entry.view) == AppPathsAccess::ReadOnly) {
      text.err += std::string(kReadOnlyImport) + "\n";
      return kExitRefused;
    }
  }
  const ImportApplied applied = ApplyImportPlan(system.registry, plan.entries);
  for (const auto& result : applied.results) {
    const std::string line = PlanLine(result.kind, result.name, result.view);
    if (result.outcome == ImportEntryOutcome::Applied) {
      text.out += line + "\n";
    } else {
      text.err += line + ": " + WhyImportNotApplied(result.outcome) + "\n";
    }
  }
  if (plan.entries.empty()) text.out += "The file changes no Application Path\n";
  return applied.AllApplied() ? kExitSuccess : kExitRefused;
}

}  // namespace vantrell
