#pragma once
// Text between the program's UTF-8 and the registry's UTF-16, converted the way the platform
// converts it under the UTF-8 code page, so that code which holds a name in one form can tell
// what the other form of the registry gives for it. Nothing is lost for valid text; what is
// not valid becomes U+FFFD: a byte sequence that is not UTF-8, and a UTF-16 surrogate without
// its partner (EF BF BD in UTF-8).
#include <string>
#include <string_view>

namespace vantrell {

inline constexpr char16_t kReplacementCharacter = u'\xFFFD';

// Each byte that cannot start a character is one U+FFFD, and so is a started character that
// breaks off. A lead byte with a continuation byte that cannot follow it (an overlong form, an
// encoded surrogate, a code point beyond U+10FFFF) makes one U+FFFD of the two bytes, as the
// platform's converter does; the bytes after them are read afresh.
std::u16string Utf16FromUtf8(std::string_view utf8);

// A surrogate pair becomes the four bytes of its character; a lone surrogate, U+FFFD.
std::string Utf8FromUtf16(std::u16string_view utf16);

}  // namespace vantrell
