#include "platform/utf8_text.h"

namespace vantrell {

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A lead byte of four (code points from U+10000): the character needs a surrogate pair.
bool StartsSurrogatePair(char byte) { return static_cast<unsigned char>(byte) >= 0xF0; }

// The byte length of the character that starts at `at`: its lead byte and the continuation
// bytes after it. A stray continuation byte counts as a character of its own.
std::size_t CharacterLength(std::string_view utf8, std::size_t at) {
  std::size_t end = at + 1;
  while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
  return end - at;
}

std::size_t UnitsOf(char leadByte) { return StartsSurrogatePair(leadByte) ? 2 : 1; }

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size(); at += CharacterLength(utf8, at)) units += UnitsOf(utf8[at]);
  return units;
}

std::string_view Utf8PrefixWithinUnits(std::string_view utf8, std::size_t maxUnits) {
  std::size_t units = 0;
  std::size_t at = 0;
  while (at < utf8.size() && units + UnitsOf(utf8[at]) <= maxUnits) {
    units += UnitsOf(utf8[at]);
    at += CharacterLength(utf8, at);
  }
  return utf8.substr(0, at);
}

std::string_view Utf8PrefixWithinBytes(std::string_view utf8, std::size_t maxBytes) {
  std::size_t at = 0;
  while (at < utf8.size() && at + CharacterLength(utf8, at) <= maxBytes) at += CharacterLength(utf8, at);
  return utf8.substr(0, at);
}

}  // namespace vantrell
