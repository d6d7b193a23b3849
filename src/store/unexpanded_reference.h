#pragma once
// Entries the shell reads other than they look: a %NAME% reference in a value stored as plain
// text (REG_SZ) is taken literally, since the shell expands only REG_EXPAND_SZ values. Such an
// entry is marked in the list like one whose file is missing.
#include <cstddef>
#include <string>
#include <string_view>

#include "store/app_path_list.h"

namespace vantrell {

// The first %NAME% reference in the text ("%ProgramFiles%"): a percent sign, a name of at least
// one character without a percent sign or a backslash, and a percent sign. Empty when none.
std::string FirstVariableReference(std::string_view text);

// Why the shell will not read the entry as written, naming each value that holds a reference
// but is REG_SZ; empty when there is no such value.
std::string UnexpandedReferenceNote(const AppPathRow& row);

// What the status after a load adds: nothing for 0, "; 1 entry has a %NAME% reference the
// shell will not expand", "; 2 entries have %NAME% references the shell will not expand".
std::string UnexpandedReferencesNotice(std::size_t count);

}  // namespace vantrell
