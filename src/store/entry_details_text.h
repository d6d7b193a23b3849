#pragma once
// The whole of an entry as the details dialog lists it: each value of its key on a line of its
// own ("Path (REG_EXPAND_SZ): %ProgramFiles%\Tool"), then its subkeys, each level indented
// below the one it is in.
#include <string>

#include "store/key_snapshot.h"

namespace vantrell {

// Lines end in CR LF, as a field of many lines shows them.
std::string EntryDetailsText(const KeySnapshot& entry);

}  // namespace vantrell
