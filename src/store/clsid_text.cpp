#include "store/clsid_text.h"

#include <cstddef>

namespace vantrell {

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool IsBracedClsid(std::string_view text) {
  constexpr std::string_view kPattern = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  if (text.size() != kPattern.size()) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (kPattern[at] == 'X' ? !IsHexDigit(text[at]) : text[at] != kPattern[at]) return false;
  }
  return true;
}

}  // namespace vantrell
