#pragma once
// The data of text values (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) as the registry keeps it:
// UTF-16 in little-endian byte order, whichever face wrote it. The ANSI face writes and reads
// it as UTF-8, converted with the platform's rules (utf16_text.h); other types pass as they are.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrell {

// True for the types the registry converts between its faces: REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ.
bool IsStoredAsUtf16(std::uint32_t type);

// The stored bytes for text the ANSI face writes: every byte converted, NULs included, so
// that a value keeps its terminating and embedded NULs.
std::vector<std::uint8_t> Utf16BytesOfUtf8Text(const std::uint8_t* utf8, std::size_t size);

// The bytes the ANSI face reads for stored text. An odd last byte is no UTF-16 unit and is
// dropped, as the platform drops it.
std::vector<std::uint8_t> Utf8BytesOfUtf16Text(const std::vector<std::uint8_t>& utf16);

// UTF-16 text as the bytes the registry keeps for it.
std::vector<std::uint8_t> BytesOfUtf16(std::u16string_view utf16);

}  // namespace vantrell
