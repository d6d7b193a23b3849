#include "app/entry_command_texts.h"

namespace vantrell {

namespace {

// Such a name could not be a file name; a backslash would also reach outside the entry's own key.
constexpr char kIllegalName[] = "Application Name cannot contain \\ / : * ? \" < > | or control characters !";
constexpr char kNameTooLong[] =
    "Application Name is too long: the registry allows at most 255 characters, .exe included !";
constexpr char kExecutableNotFull[] =
    "Executable Path must be a full path: a drive letter and folder (C:\\...), a network path "
    "(\\\\server\\share\\...) or a %NAME% reference at its start !";
constexpr char kFolderNotFull[] =
    "Path for Dependancy Files must hold full paths, each of the folders separated by ; : a drive letter and folder "
    "(C:\\...), a network path (\\\\server\\share\\...) or a %NAME% reference at its start !";

}  // namespace

const char* Refusal(CreateOutcome outcome) {
  switch (outcome) {
    case CreateOutcome::NameMissing:
      return kNameMissing;
    case CreateOutcome::IllegalName:
      return kIllegalName;
    case CreateOutcome::NameTooLong:
      return kNameTooLong;
    case CreateOutcome::ExecutableNotFull:
      return kExecutableNotFull;
    case CreateOutcome::FolderNotFull:
      return kFolderNotFull;
    default:
      return nullptr;
  }
}

std::string NotFoundText(const std::string& name) { return "Could not Find " + name + " Registry Key"; }

}  // namespace vantrell
