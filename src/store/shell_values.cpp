#include "store/shell_values.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/registry_name_case.h"
#include "platform/utf16_text.h"
#include "store/clsid_text.h"
#include "store/registry.h"
#include "store/value_text.h"

namespace vantrell {

namespace {

bool FlagOf(const KeySnapshot& entry, std::u16string_view name) {
  const ValueSnapshot* value = FindValue(entry, name);
  return value && value->type == reg::kTypeDword && value->data.size() == 4 &&
         std::any_of(value->data.begin(), value->data.end(), [](std::uint8_t byte) { return byte != 0; });
}

std::string TextOf(const KeySnapshot& entry, std::u16string_view name) {
  const ValueSnapshot* value = FindValue(entry, name);
  return value && IsTextType(value->type) ? Utf8FromUtf16(TextOfData(value->data)) : std::string();
}

void RemoveValue(KeySnapshot& entry, std::u16string_view name) {
  std::erase_if(entry.values, [name](const ValueSnapshot& value) { return SameRegistryName(value.name, name); });
}

// Replaces the value of that name, keeping its spelling, or adds it at the end.
void PutValue(KeySnapshot& entry, std::u16string_view name, std::uint32_t type, std::vector<std::uint8_t> data) {
  for (ValueSnapshot& value : entry.values) {
    if (SameRegistryName(value.name, name)) {
      value.type = type;
      value.data = std::move(data);
      return;
    }
  }
  entry.values.push_back({std::u16string(name), type, std::move(data)});
}

void PutFlag(KeySnapshot& entry, std::u16string_view name, bool on) {
  if (on) {
    PutValue(entry, name, reg::kTypeDword, {1, 0, 0, 0});
  } else {
    RemoveValue(entry, name);
  }
}

void PutText(KeySnapshot& entry, std::u16string_view name, const std::string& text) {
  if (text.empty()) {
    RemoveValue(entry, name);
    return;
  }
  const ValueSnapshot* old = FindValue(entry, name);
  const std::uint32_t type = old && old->type == reg::kTypeExpandSz ? reg::kTypeExpandSz : reg::kTypeSz;
  std::vector<std::uint8_t> data;
  for (char16_t unit : Utf16FromUtf8(text) + u'\0') {
    data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    data.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  PutValue(entry, name, type, std::move(data));
}

}  // namespace

ShellValues ShellValuesOf(const KeySnapshot& entry) {
  return {FlagOf(entry, kUseUrlName), FlagOf(entry, kDontUseDesktopChangeRouterName),
          TextOf(entry, kSupportedProtocolsName), TextOf(entry, kDropTargetName)};
}

ShellValuesCheck CheckShellValues(const ShellValues& shown, const ShellValues& wanted) {
  if (wanted.dropTarget != shown.dropTarget && !wanted.dropTarget.empty() && !IsBracedClsid(wanted.dropTarget)) {
    return ShellValuesCheck::DropTargetNotAClsid;
  }
  if (wanted.supportedProtocols != shown.supportedProtocols &&
      Utf16FromUtf8(wanted.supportedProtocols).size() > kMaxSupportedProtocolsLength) {
    return ShellValuesCheck::ProtocolsTooLong;
  }
  return ShellValuesCheck::Valid;
}

KeySnapshot WithShellValues(const KeySnapshot& entry, const ShellValues& shown, const ShellValues& wanted) {
  KeySnapshot result = entry;
  if (wanted.useUrl != shown.useUrl) PutFlag(result, kUseUrlName, wanted.useUrl);
  if (wanted.dontUseDesktopChangeRouter != shown.dontUseDesktopChangeRouter) {
    PutFlag(result, kDontUseDesktopChangeRouterName, wanted.dontUseDesktopChangeRouter);
  }
  if (wanted.supportedProtocols != shown.supportedProtocols) {
    PutText(result, kSupportedProtocolsName, wanted.supportedProtocols);
  }
  if (wanted.dropTarget != shown.dropTarget) PutText(result, kDropTargetName, wanted.dropTarget);
  return result;
}

}  // namespace vantrell
