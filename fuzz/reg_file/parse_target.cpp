#include "parse_target.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "store/reg_file_parser.h"
#include "store/reg_file_places.h"
#include "store/reg_file_writer.h"

namespace vantrell::fuzz {

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// The values each key of the file sets, as one entry each.
std::vector<KeySnapshot> EntriesOf(const RegFile& file) {
  std::vector<KeySnapshot> entries;
  for (const RegFileKey& key : file.keys) {
    KeySnapshot& entry = entries.emplace_back();
    entry.name = u"k" + std::u16string(1, static_cast<char16_t>(u'0' + entries.size() % 10));
    for (const RegFileValue& value : key.values) {
      if (!value.remove) entry.values.push_back({value.name, value.type, value.data});
    }
  }
  return entries;
}

}  // namespace

int ParseOneInput(const std::uint8_t* data, std::size_t size) {
  const RegFile file = ParseRegFile(std::span<const std::uint8_t>(data, size));
  if (file.refusal) {
    Require(file.keys.empty());
    // Every line but the last ends in a line feed, whatever the encoding.
    Require(file.refusal->line <= static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1);
    return 0;
  }
  for (const RegFileKey& key : file.keys) PlaceOfKey(key.path);
  const std::vector<KeySnapshot> entries = EntriesOf(file);
  const std::optional<std::vector<std::uint8_t>> written = RegFileBytes(AppPathsView::CurrentUser, entries);
  if (!written) return 0;  // a name with a line break in it
  const RegFile again = ParseRegFile(*written);
  Require(!again.refusal && again.keys.size() == entries.size() + 1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::vector<RegFileValue>& values = again.keys[i + 1].values;
    Require(values.size() == entries[i].values.size());
    for (std::size_t v = 0; v < values.size(); ++v) {
      const ValueSnapshot& wrote = entries[i].values[v];
      Require(values[v].name == wrote.name && values[v].type == wrote.type && values[v].data == wrote.data);
    }
  }
  return 0;
}

}  // namespace vantrell::fuzz
