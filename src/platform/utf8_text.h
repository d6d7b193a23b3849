#pragma once
// UTF-8 text measured the way Windows measures it. The program's text is UTF-8 (the ANSI code
// page it asks for), but the platform counts characters in UTF-16 units: a letter of the Basic
// Multilingual Plane is one unit whatever its UTF-8 length, a character beyond it (an emoji)
// is two. Cutting text must never split a character, or the platform turns its remains into
// replacement characters.
#include <cstddef>
#include <string_view>

namespace vantrell {

// The most UTF-8 bytes that one UTF-16 unit can need; a buffer of n characters for the
// platform holds n times this many bytes.
inline constexpr std::size_t kMaxUtf8BytesPerUtf16Unit = 3;

// The length of `utf8` in UTF-16 units.
std::size_t Utf16Length(std::string_view utf8);

// The longest start of `utf8` that ends on a character boundary and is at most `maxUnits`
// UTF-16 units long.
std::string_view Utf8PrefixWithinUnits(std::string_view utf8, std::size_t maxUnits);

// The longest start of `utf8` that ends on a character boundary and is at most `maxBytes`
// bytes long.
std::string_view Utf8PrefixWithinBytes(std::string_view utf8, std::size_t maxBytes);

}  // namespace vantrell
