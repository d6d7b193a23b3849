#pragma once
// What Create, Delete and Import say when they refuse, the same in the window and on the command
// line.
#include <string>

#include "store/app_path_commands.h"

namespace vantrell {

inline constexpr char kNameMissing[] = "Must Enter Application Name !";
inline constexpr char kExecutableMissing[] = "Must Select Executable File !";
inline constexpr char kReadOnlyCreate[] =
    "The App Paths Registry Key is read-only for this user: run Vantrell as administrator to add or change an "
    "Application Path !";
inline constexpr char kReadOnlyImport[] =
    "The App Paths Registry Key is read-only for this user: run Vantrell as administrator to import Application "
    "Paths !";
inline constexpr char kReadOnlyDelete[] =
    "The App Paths Registry Key is read-only for this user: run Vantrell as administrator to delete an "
    "Application Path !";

// The message for a name or a path Create refused; null when it refused neither.
const char* Refusal(CreateOutcome outcome);

// "Could not Find <name> Registry Key"
std::string NotFoundText(const std::string& name);

}  // namespace vantrell
