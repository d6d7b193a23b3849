#pragma once
// A registry value as the details of an entry show it: its name, its type and its data in a
// form a person reads. Only the start of a large value is looked at, so showing a huge one
// costs no more than showing a small one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// Text past this many UTF-16 units, and binary data past this many bytes, is cut with an ellipsis.
inline constexpr std::size_t kShownTextUnits = 260;
inline constexpr std::size_t kShownBytes = 64;

// "(Default)" for the unnamed value, the name otherwise.
std::string ValueNameText(std::u16string_view name);
// "REG_SZ", "REG_DWORD" and the other types the shell writes; "type <n>" for any other number.
std::string ValueTypeText(std::uint32_t type);
// Text as it is, the strings of a REG_MULTI_SZ each in quotes, a REG_DWORD or REG_QWORD in decimal
// and hex ("1 (0x00000001)"), anything else (a number of the wrong size too) as hex bytes.
std::string ValueDataText(std::uint32_t type, const std::vector<std::uint8_t>& data);

// The text a REG_SZ or REG_EXPAND_SZ value holds, up to its first NUL, whole.
std::u16string TextOfData(const std::vector<std::uint8_t>& data);

}  // namespace vantrell
