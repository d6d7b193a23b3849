#pragma once
// The raw command line of the program, as the system hands it over (UTF-16).
#include <string_view>

namespace vantrell {

// True when the line holds more than the program's own name, which comes first: quoted up to
// the next quote, or up to the first space or tab. Told without splitting the line, so that a
// start without arguments needs nothing more loaded.
bool HoldsArgumentsAfterProgramName(std::u16string_view commandLine);

}  // namespace vantrell
