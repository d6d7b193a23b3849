#include "store/reg_file_value_text.h"

#include <cstdint>
#include <string>

#include "platform/registry_api.h"
#include "platform/utf16_text.h"

namespace vantrell {

namespace {

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int HexDigit(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

// One to `maxDigits` hex digits, the whole of `text`.
std::optional<std::uint32_t> ReadHex(std::u16string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  std::uint32_t number = 0;
  for (const char16_t unit : text) {
    const int digit = HexDigit(unit);
    if (digit < 0) return std::nullopt;
    number = number << 4 | static_cast<std::uint32_t>(digit);
  }
  return number;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char16_t unit = text[i] >= u'A' && text[i] <= u'Z' ? static_cast<char16_t>(text[i] + 32) : text[i];
    if (unit != prefix[i]) return false;
  }
  return true;
}

void AppendUnits(std::vector<std::uint8_t>& data, std::u16string_view units) {
  for (const char16_t unit : units) {
    data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    data.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
}

// Bytes in hex between commas; blanks around each, and one comma after the last, allowed.
std::optional<std::vector<std::uint8_t>> ReadBytes(std::u16string_view text) {
  std::vector<std::uint8_t> bytes;
  text = Trim(text);
  while (!text.empty()) {
    const std::size_t comma = text.find(u',');
    const std::optional<std::uint32_t> byte = ReadHex(Trim(text.substr(0, comma)), 2);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*byte));
    if (comma == std::u16string_view::npos) break;
    text = Trim(text.substr(comma + 1));
  }
  return bytes;
}

bool IsText(std::uint32_t type) {
  return type == reg::kTypeSz || type == reg::kTypeExpandSz || type == reg::kTypeMultiSz;
}

}  // namespace

std::optional<std::u16string> ReadQuoted(std::u16string_view text, std::size_t& used) {
  if (text.empty() || text.front() != u'"') return std::nullopt;
  std::u16string unquoted;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == u'"') {
      used = i + 1;
      return unquoted;
    }
    if (text[i] != u'\\') {
      unquoted.push_back(text[i]);
      continue;
    }
    // A line break is escaped as the registry editor writes it, since a line cannot hold one.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case u'\\':
      case u'"':
        unquoted.push_back(text[i]);
        break;
      case u'n':
        unquoted.push_back(u'\n');
        break;
      case u'r':
        unquoted.push_back(u'\r');
        break;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<RegFileProblem> ReadValueData(std::u16string_view text, bool ansiText, RegFileValue& value) {
  text = Trim(text);
  if (text == u"-") {
    value.remove = true;
    return std::nullopt;
  }
  if (!text.empty() && text.front() == u'"') {
    std::size_t used = 0;
    const std::optional<std::u16string> unquoted = ReadQuoted(text, used);
    if (!unquoted || !Trim(text.substr(used)).empty()) return RegFileProblem::BadString;
    value.type = reg::kTypeSz;
    AppendUnits(value.data, *unquoted);
    AppendUnits(value.data, std::u16string_view(u"\0", 1));
    return std::nullopt;
  }
  if (StartsWithNoCase(text, u"dword:")) {
    const std::optional<std::uint32_t> number = ReadHex(Trim(text.substr(6)), 8);
    if (!number) return RegFileProblem::BadNumber;
    value.type = reg::kTypeDword;
    for (int shift = 0; shift < 32; shift += 8) value.data.push_back(static_cast<std::uint8_t>(*number >> shift));
    return std::nullopt;
  }
  if (!StartsWithNoCase(text, u"hex")) return RegFileProblem::Unreadable;
  text.remove_prefix(3);
  value.type = reg::kTypeBinary;
  if (!text.empty() && text.front() == u'(') {
    const std::size_t close = text.find(u')');
    const std::optional<std::uint32_t> type =
        close == std::u16string_view::npos ? std::nullopt : ReadHex(text.substr(1, close - 1), 8);
    if (!type) return RegFileProblem::Unreadable;
    value.type = *type;
    text.remove_prefix(close + 1);
  }
  if (text.empty() || text.front() != u':') return RegFileProblem::Unreadable;
  std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(text.substr(1));
  if (!bytes) return RegFileProblem::BadBytes;
  if (ansiText && IsText(value.type)) {
    AppendUnits(value.data, Utf16FromUtf8(std::string(bytes->begin(), bytes->end())));
  } else {
    value.data = std::move(*bytes);
  }
  return std::nullopt;
}

}  // namespace vantrell
