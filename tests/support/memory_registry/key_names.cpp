#include "support/memory_registry/key_names.h"

#include <algorithm>

#include "platform/registry_name_case.h"
#include "platform/utf16_text.h"

namespace vantrell {

bool RegistryNameLess(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    return FoldRegistryNameUnit(x) < FoldRegistryNameUnit(y);
  });
}

bool SameKeyPath(std::string_view a, std::string_view b) { return SameRegistryName(Utf16FromUtf8(a), Utf16FromUtf8(b)); }

bool KeyPathIsWithin(std::string_view path, std::string_view ancestor) {
  const std::u16string below = Utf16FromUtf8(path);
  const std::u16string above = Utf16FromUtf8(ancestor);
  if (below.size() < above.size() || !SameRegistryName(std::u16string_view(below).substr(0, above.size()), above)) {
    return false;
  }
  return below.size() == above.size() || below[above.size()] == u'\\';
}

bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string>& components) {
  components.clear();
  if (path.empty()) {
    return true;
  }
  if (path.back() == u'\\') {
    path.remove_suffix(1);
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find(u'\\', start);
    const std::u16string_view part = path.substr(start, end == std::u16string_view::npos ? path.npos : end - start);
    if (part.empty()) {
      return false;
    }
    components.emplace_back(part);
    if (end == std::u16string_view::npos) {
      return true;
    }
    start = end + 1;
  }
}

}  // namespace vantrell
