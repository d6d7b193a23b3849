#pragma once
// Letter case folded for ASCII only: a byte of a UTF-8 sequence is never changed, so text in
// any script compares by its code points.

namespace vantrell {

// 'A'..'Z' as 'a'..'z', every other byte as it is, as an unsigned byte so that ordering puts
// bytes above 127 after ASCII.
inline unsigned char FoldAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

}  // namespace vantrell
