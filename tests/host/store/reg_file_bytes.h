#pragma once
// Registry files as the tests write them: text made into the bytes of a UTF-16LE file with its
// byte-order mark, or of a UTF-8 one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell::test {

inline std::vector<std::uint8_t> Utf16File(std::u16string_view text) {
  std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

inline std::vector<std::uint8_t> Utf8File(std::string_view text) { return {text.begin(), text.end()}; }

// The data of a REG_SZ or REG_EXPAND_SZ value holding text, as the registry stores it.
inline std::vector<std::uint8_t> TextData(std::u16string_view text) {
  std::vector<std::uint8_t> data;
  for (const char16_t unit : text) {
    data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    data.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  data.insert(data.end(), {0, 0});
  return data;
}

}  // namespace vantrell::test
