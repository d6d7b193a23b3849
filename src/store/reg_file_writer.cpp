#include "store/reg_file_writer.h"

#include <algorithm>
#include <set>

#include "platform/utf16_text.h"
#include "store/app_paths_access.h"
#include "store/reg_file_places.h"
#include "store/registry.h"
#include "store/subkey_names.h"

namespace vantrell {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr char16_t kHexDigits[] = u"0123456789abcdef";

bool HasLineBreak(std::u16string_view name) { return name.find_first_of(u"\r\n") != std::u16string_view::npos; }

bool NamesWritable(const KeySnapshot& key) {
  if (HasLineBreak(key.name)) return false;
  for (const ValueSnapshot& value : key.values) {
    if (HasLineBreak(value.name)) return false;
  }
  return std::all_of(key.subKeys.begin(), key.subKeys.end(), NamesWritable);
}

std::u16string Units(const std::vector<std::uint8_t>& data) {
  std::u16string units(data.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  return units;
}

// The text a quoted REG_SZ gives back exactly: what lies before its one NUL at the end.
std::optional<std::u16string> QuotableText(const ValueSnapshot& value) {
  if (value.type != reg::kTypeSz || value.data.size() < 2 || value.data.size() % 2 != 0) return std::nullopt;
  std::u16string text = Units(value.data);
  if (text.back() != u'\0') return std::nullopt;
  text.pop_back();
  if (text.find_first_of(std::u16string_view(u"\0\r\n", 3)) != std::u16string::npos) return std::nullopt;
  return text;
}

class FileText {
 public:
  FileText() { text_ = u"Windows Registry Editor Version 5.00\r\n\r\n"; }

  void Key(const std::u16string& path, const KeySnapshot& key) {
    text_.append(u"[").append(path).append(u"]\r\n");
    for (const ValueSnapshot& value : key.values) Value(value);
    text_.append(u"\r\n");
    for (const KeySnapshot& subKey : key.subKeys) Key(path + u"\\" + subKey.name, subKey);
  }

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
    bytes.reserve(2 + text_.size() * 2);
    for (const char16_t unit : text_) {
      bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
  }

 private:
  void Quoted(std::u16string_view text) {
    text_.push_back(u'"');
    for (const char16_t unit : text) {
      if (unit == u'\\' || unit == u'"') text_.push_back(u'\\');
      text_.push_back(unit);
    }
    text_.push_back(u'"');
  }

  void Value(const ValueSnapshot& value) {
    lineStart_ = text_.size();
    if (value.name.empty()) {
      text_.push_back(u'@');
    } else {
      Quoted(value.name);
    }
    text_.push_back(u'=');
    if (const std::optional<std::u16string> text = QuotableText(value)) {
      Quoted(*text);
    } else if (value.type == reg::kTypeDword && value.data.size() == 4) {
      text_.append(u"dword:");
      for (std::size_t i = 4; i-- > 0;) Hex(value.data[i]);
    } else {
      HexData(value);
    }
    text_.append(u"\r\n");
  }

  void HexData(const ValueSnapshot& value) {
    if (value.type == reg::kTypeBinary) {
      text_.append(u"hex:");
    } else {
      text_.append(u"hex(");
      AppendNumber(value.type);
      text_.append(u"):");
    }
    for (std::size_t i = 0; i < value.data.size(); ++i) {
      const bool last = i + 1 == value.data.size();
      // Room for the byte, its comma and the backslash that would continue the line.
      if (text_.size() - lineStart_ + (last ? 2 : 4) > kLineWidth) {
        text_.append(u"\\\r\n  ");
        lineStart_ = text_.size() - 2;
      }
      Hex(value.data[i]);
      if (!last) text_.push_back(u',');
    }
  }

  void AppendNumber(std::uint32_t number) {
    std::u16string digits;
    do {
      digits.insert(digits.begin(), kHexDigits[number & 0xF]);
      number >>= 4;
    } while (number != 0);
    text_.append(digits);
  }

  void Hex(std::uint8_t byte) {
    text_.push_back(kHexDigits[byte >> 4]);
    text_.push_back(kHexDigits[byte & 0xF]);
  }

  std::u16string text_;
  std::size_t lineStart_ = 0;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> RegFileBytes(AppPathsView view, const std::vector<KeySnapshot>& entries) {
  if (!std::all_of(entries.begin(), entries.end(), NamesWritable)) return std::nullopt;
  const std::u16string appPaths = AppPathsKeyPathInFile(view);
  FileText text;
  text.Key(appPaths, KeySnapshot{});
  for (const KeySnapshot& entry : entries) text.Key(appPaths + u"\\" + entry.name, entry);
  return text.Bytes();
}

RegFileExport ExportAppPathEntries(RegistryApi& api, AppPathsView view, const std::vector<std::string>& captions) {
  TRegistry registry(api);
  RegFileExport out;
  if (OpenAppPaths(registry, view) == AppPathsAccess::Unavailable) return out;
  const std::set<std::string> wanted(captions.begin(), captions.end());
  std::vector<KeySnapshot> entries;
  std::u16string name;
  for (std::uint32_t index = 0; SubKeyNameAt(api, registry.CurrentKey(), index, name) == reg::kSuccess; ++index) {
    const std::string caption = Utf8FromUtf16(name);
    if (!wanted.empty() && !wanted.contains(caption)) continue;
    KeySnapshot& entry = entries.emplace_back();
    if (TakeKeySnapshot(api, registry.CurrentKey(), name, entry, ViewFlags(view)) != SnapshotResult::Taken) {
      return {ExportOutcome::EntryUnreadable, {}, 0, caption};
    }
    if (!NamesWritable(entry)) return {ExportOutcome::NameNotWritable, {}, 0, caption};
  }
  out.bytes = *RegFileBytes(view, entries);
  out.entries = entries.size();
  out.outcome = ExportOutcome::Written;
  return out;
}

}  // namespace vantrell
