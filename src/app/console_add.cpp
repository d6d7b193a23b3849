// add NAME EXECUTABLE [--path FOLDER] [--force]: the window's Create, with the question it asks
// about a missing executable answered by --force.
#include <optional>
#include <string>

#include "app/console_command_parts.h"
#include "app/console_entry_names.h"
#include "app/entry_command_texts.h"
#include "platform/utf16_text.h"
#include "store/app_path_commands.h"
#include "store/unexpanded_reference.h"

namespace vantrell {

namespace {

constexpr char kWithForce[] = ": nothing was written (--force writes it all the same)";

// Why the executable is not written without --force; empty when its file is there.
std::string MissingExecutable(const std::string& executable, const FileLookup& files) {
  // Written with a reference, the text is what the shell expands: the file is looked for there.
  const ExecutableText written{executable, !FirstVariableReference(executable).empty()};
  const std::optional<std::string> path = PathToCheck(written, files);
  const FileState state = path ? files.stateOf(*path) : FileState::Unknown;
  if (state == FileState::Present) return "";
  if (state == FileState::Missing) return "There is no executable file " + *path;
  return "Could not check whether the executable file " + path.value_or(executable) + " exists";
}

std::string Outcome(RegistryApi& registry, const CommandLine& command, const CreateResult& result) {
  if (!result.change) {
    const std::string& typed = command.operands.at(0);
    return "Application Path " + EntryNamed(registry, command.view, typed).value_or(typed) +
           " already holds these values: nothing was changed\n";
  }
  const std::string name = Utf8FromUtf16(result.change->name);
  if (result.change->kind == ChangeKind::Created) return "New Application Path Successfully Added: " + name + "\n";
  return "Application Path " + name + " was overwritten\n";
}

}  // namespace

int RunAdd(const CommandLine& command, ConsoleSystem& system, ConsoleText& text) {
  RegistryApi& registry = system.registry;
  const std::string& name = command.operands.at(0);
  const std::string& executable = command.operands.at(1);
  if (name.empty() || executable.empty()) {
    text.err += std::string(name.empty() ? kNameMissing : kExecutableMissing) + "\n";
    return kExitRefused;
  }
  std::string notWritten;
  CreateChecks checks;
  if (!command.force) {
    checks.confirmExecutable = [&](const std::string& written) {
      notWritten = MissingExecutable(written, system.fileStates);
      return notWritten.empty();
    };
  }
  const CreateResult result =
      CreateAppPathEntry(registry, name, executable, command.folder.value_or(""),
                         [](const std::string&) {}, command.view, checks);
  switch (result.outcome) {
    case CreateOutcome::Written:
      text.out += Outcome(registry, command, result);
      return kExitSuccess;
    case CreateOutcome::Cancelled:
      text.err += notWritten + kWithForce + "\n";
      return kExitRefused;
    case CreateOutcome::ReadOnly:
      text.err += std::string(kReadOnlyCreate) + "\n";
      return kExitRefused;
    case CreateOutcome::AppPathsUnavailable:
      text.err += "Could not open the App Paths Registry Key: nothing was added\n";
      return kExitRefused;
    default:
      break;
  }
  const char* refusal = Refusal(result.outcome);
  text.err += std::string(refusal ? refusal : "Nothing was written") + "\n";
  return kExitRefused;
}

}  // namespace vantrell
