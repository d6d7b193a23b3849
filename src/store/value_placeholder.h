#pragma once
// What the list shows in place of a value that is not text.
#include <cstdint>
#include <string>

namespace vantrell {

// What stands for a text value longer than any path: it is never read.
inline constexpr char kTextTooLongPlaceholder[] = "(text too long)";

// "(REG_DWORD value)" and the like, from the value's type; "(type 42 value)" for a type
// number that has no name.
std::string NotTextPlaceholder(std::uint32_t type);

}  // namespace vantrell
