#include "platform/utf8_code_points.h"

#include "platform/utf16_text.h"

namespace vantrell {

namespace {

unsigned char ByteAt(std::string_view utf8, std::size_t at) { return static_cast<unsigned char>(utf8[at]); }

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The continuation bytes a lead byte announces; 0 for a byte that starts no character (a
// continuation byte, C0 and C1, which could only start overlong forms, and F5 to FF).
std::size_t ContinuationsAfter(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

// False where the second byte makes the character an overlong form, a surrogate or a code
// point beyond U+10FFFF.
bool SecondByteFitsLead(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0: return second >= 0xA0;
    case 0xED: return second <= 0x9F;
    case 0xF0: return second >= 0x90;
    case 0xF4: return second <= 0x8F;
    default: return true;
  }
}

}  // namespace

Utf8Decoded DecodeUtf8At(std::string_view utf8, std::size_t at) {
  const unsigned char lead = ByteAt(utf8, at);
  if (lead < 0x80) return {lead, 1};
  const std::size_t continuations = ContinuationsAfter(lead);
  if (continuations == 0) return {kReplacementCharacter, 1};
  char32_t codePoint = lead & (0x3Fu >> continuations);
  std::size_t length = 1;
  while (length <= continuations) {
    if (at + length >= utf8.size() || !IsContinuationByte(ByteAt(utf8, at + length))) {
      return {kReplacementCharacter, length};
    }
    codePoint = (codePoint << 6) | (ByteAt(utf8, at + length) & 0x3Fu);
    ++length;
    if (length == 2 && !SecondByteFitsLead(lead, ByteAt(utf8, at + 1))) return {kReplacementCharacter, 2};
  }
  return {codePoint, length};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  const auto put = [&](char32_t byte) { out.push_back(static_cast<char>(byte)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace vantrell
