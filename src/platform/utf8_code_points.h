#pragma once
// UTF-8 read and written one code point at a time, as the platform's converter reads it.
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrell {

struct Utf8Decoded {
  char32_t codePoint;
  std::size_t length;  // the bytes read, at least 1
};

// The character that starts at `at`, or U+FFFD and the bytes it stands for: one byte that
// cannot start a character, the bytes of a character that breaks off, or the two bytes of an
// overlong form, an encoded surrogate or a code point beyond U+10FFFF.
Utf8Decoded DecodeUtf8At(std::string_view utf8, std::size_t at);

// The one to four bytes of `codePoint`.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace vantrell
