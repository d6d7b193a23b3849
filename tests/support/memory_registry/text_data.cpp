#include "support/memory_registry/text_data.h"

#include <string>

#include "platform/registry_api.h"
#include "platform/utf16_text.h"

namespace vantrell {

bool IsStoredAsUtf16(std::uint32_t type) {
  return type == reg::kTypeSz || type == reg::kTypeExpandSz || type == reg::kTypeMultiSz;
}

std::vector<std::uint8_t> BytesOfUtf16(std::u16string_view utf16) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(utf16.size() * 2);
  for (const char16_t unit : utf16) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

std::vector<std::uint8_t> Utf16BytesOfUtf8Text(const std::uint8_t* utf8, std::size_t size) {
  if (size == 0) return {};
  return BytesOfUtf16(Utf16FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8), size)));
}

std::vector<std::uint8_t> Utf8BytesOfUtf16Text(const std::vector<std::uint8_t>& utf16) {
  std::u16string units(utf16.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(utf16[2 * i] | (utf16[2 * i + 1] << 8));
  }
  const std::string utf8 = Utf8FromUtf16(units);
  return std::vector<std::uint8_t>(utf8.begin(), utf8.end());
}

}  // namespace vantrell
