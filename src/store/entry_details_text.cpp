#include "store/entry_details_text.h"

#include "platform/utf16_text.h"
#include "store/value_text.h"

namespace vantrell {

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kIndent[] = "    ";

void AddSubKeys(const KeySnapshot& key, const std::string& indent, std::string& text) {
  for (const KeySnapshot& subKey : key.subKeys) {
    text += indent + Utf8FromUtf16(subKey.name) + kLineEnd;
    AddSubKeys(subKey, indent + kIndent, text);
  }
}

}  // namespace

std::string EntryDetailsText(const KeySnapshot& entry) {
  std::string text = std::string("Values:") + kLineEnd;
  for (const ValueSnapshot& value : entry.values) {
    text += kIndent + ValueNameText(value.name) + " (" + ValueTypeText(value.type) +
            "): " + ValueDataText(value.type, value.data) + kLineEnd;
  }
  if (entry.values.empty()) text += std::string(kIndent) + "(none)" + kLineEnd;
  text += std::string("Subkeys:") + kLineEnd;
  AddSubKeys(entry, kIndent, text);
  if (entry.subKeys.empty()) text += std::string(kIndent) + "(none)" + kLineEnd;
  return text;
}

}  // namespace vantrell
