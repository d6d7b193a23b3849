#include "ui/case_fold.h"

#include <algorithm>
#include <cstdint>

#include "platform/utf16_text.h"
#include "platform/utf8_code_points.h"
#include "ui/case_fold_table.h"

namespace vantrell {

char32_t FoldCodePoint(char32_t codePoint) {
  if (codePoint < 0x80) return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + ('a' - 'A') : codePoint;
  const FoldRange* end = kFoldRanges + kFoldRangeCount;
  // The last range that starts at or before the code point.
  const FoldRange* range = std::upper_bound(kFoldRanges, end, static_cast<std::uint32_t>(codePoint),
                                            [](std::uint32_t value, const FoldRange& r) { return value < r.first; });
  if (range == kFoldRanges) return codePoint;
  --range;
  const std::uint32_t offset = static_cast<std::uint32_t>(codePoint) - range->first;
  if (offset % range->stride != 0 || offset / range->stride >= range->count) return codePoint;
  return static_cast<char32_t>(static_cast<std::int64_t>(codePoint) + range->delta);
}

void AppendFolded(std::string_view utf8, std::string& out) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {  // most names are ASCII: no table, no decoding
      out.push_back(static_cast<char>(FoldCodePoint(byte)));
      ++at;
      continue;
    }
    const Utf8Decoded decoded = DecodeUtf8At(utf8, at);
    if (decoded.codePoint == kReplacementCharacter) {
      out.append(utf8.substr(at, decoded.length));  // not a character (or U+FFFD itself): as it is
    } else {
      AppendUtf8(out, FoldCodePoint(decoded.codePoint));
    }
    at += decoded.length;
  }
}

std::string Folded(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendFolded(utf8, out);
  return out;
}

}  // namespace vantrell
