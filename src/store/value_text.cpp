#include "store/value_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/registry_api.h"
#include "platform/utf16_text.h"

namespace vantrell {

namespace {

constexpr std::uint32_t kTypeQword = 11;  // REG_QWORD
constexpr char kEllipsis[] = "\xE2\x80\xA6";

char16_t UnitAt(const std::vector<std::uint8_t>& data, std::size_t at) {
  return static_cast<char16_t>(data[at] | (data[at + 1] << 8));
}

// The UTF-16 units of the data, at most `limit` of them, stopping at a NUL when `atNul`.
std::u16string UnitsOf(const std::vector<std::uint8_t>& data, std::size_t begin, std::size_t limit, bool atNul) {
  std::u16string units;
  for (std::size_t at = begin; at + 1 < data.size() && units.size() < limit; at += 2) {
    const char16_t unit = UnitAt(data, at);
    if (atNul && unit == u'\0') break;
    units.push_back(unit);
  }
  return units;
}

std::string CutText(const std::vector<std::uint8_t>& data) {
  const std::u16string units = UnitsOf(data, 0, kShownTextUnits + 1, true);
  if (units.size() <= kShownTextUnits) return Utf8FromUtf16(units);
  return Utf8FromUtf16(std::u16string_view(units).substr(0, kShownTextUnits)) + kEllipsis;
}

// Each string in quotes, separated by spaces; past kShownTextUnits in all, an ellipsis.
std::string MultiText(const std::vector<std::uint8_t>& data) {
  std::vector<std::u16string> strings(1);
  std::size_t shown = 0;
  bool cut = false;
  for (std::size_t at = 0; at + 1 < data.size(); at += 2) {
    const char16_t unit = UnitAt(data, at);
    if (unit == u'\0') {
      if (strings.back().empty()) break;  // the empty string that ends the list
      strings.emplace_back();
      continue;
    }
    if (shown == kShownTextUnits) {
      cut = true;
      break;
    }
    strings.back().push_back(unit);
    ++shown;
  }
  if (strings.back().empty()) strings.pop_back();
  std::string text;
  for (const std::u16string& string : strings) {
    if (!text.empty()) text += ' ';
    text += '"' + Utf8FromUtf16(string) + '"';
  }
  return cut ? text + " " + kEllipsis : text;
}

std::string HexBytes(const std::vector<std::uint8_t>& data) {
  if (data.empty()) return "(no data)";
  std::string text;
  char byte[4];
  for (std::size_t at = 0; at < std::min(data.size(), kShownBytes); ++at) {
    std::snprintf(byte, sizeof byte, at == 0 ? "%02X" : " %02X", data[at]);
    text += byte;
  }
  return data.size() > kShownBytes ? text + " " + kEllipsis : text;
}

std::string NumberText(const std::vector<std::uint8_t>& data) {
  std::uint64_t number = 0;
  for (std::size_t at = data.size(); at-- > 0;) number = (number << 8) | data[at];
  char text[48];
  std::snprintf(text, sizeof text, "%llu (0x%0*llX)", static_cast<unsigned long long>(number),
                static_cast<int>(data.size() * 2), static_cast<unsigned long long>(number));
  return text;
}

}  // namespace

std::string ValueNameText(std::u16string_view name) { return name.empty() ? "(Default)" : Utf8FromUtf16(name); }

std::string ValueTypeText(std::uint32_t type) {
  switch (type) {
    case reg::kTypeNone:
      return "REG_NONE";
    case reg::kTypeSz:
      return "REG_SZ";
    case reg::kTypeExpandSz:
      return "REG_EXPAND_SZ";
    case reg::kTypeBinary:
      return "REG_BINARY";
    case reg::kTypeDword:
      return "REG_DWORD";
    case reg::kTypeMultiSz:
      return "REG_MULTI_SZ";
    case kTypeQword:
      return "REG_QWORD";
    default:
      return "type " + std::to_string(type);
  }
}

std::string ValueDataText(std::uint32_t type, const std::vector<std::uint8_t>& data) {
  switch (type) {
    case reg::kTypeSz:
    case reg::kTypeExpandSz:
      return CutText(data);
    case reg::kTypeMultiSz:
      return MultiText(data);
    case reg::kTypeDword:
      if (data.size() == 4) return NumberText(data);
      break;
    case kTypeQword:
      if (data.size() == 8) return NumberText(data);
      break;
    default:
      break;
  }
  return HexBytes(data);
}

std::u16string TextOfData(const std::vector<std::uint8_t>& data) { return UnitsOf(data, 0, data.size(), true); }

}  // namespace vantrell
