#include "store/reg_file_places.h"

#include <array>

#include "platform/registry_api.h"
#include "platform/registry_name_case.h"

namespace vantrell {

namespace {

constexpr std::u16string_view kSoftware = u"SOFTWARE";
constexpr std::u16string_view kWow64Node = u"WOW6432Node";
constexpr std::array<std::u16string_view, 4> kBelowSoftware = {u"Microsoft", u"Windows", u"CurrentVersion",
                                                              u"App Paths"};

std::vector<std::u16string_view> SplitNames(std::u16string_view path) {
  std::vector<std::u16string_view> names;
  for (std::size_t start = 0;;) {
    const std::size_t end = path.find(u'\\', start);
    names.push_back(path.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) return names;
    start = end + 1;
  }
}

std::optional<RegKey> RootNamed(std::u16string_view name) {
  if (SameRegistryName(name, u"HKEY_LOCAL_MACHINE") || SameRegistryName(name, u"HKLM")) return kHKeyLocalMachine;
  if (SameRegistryName(name, u"HKEY_CURRENT_USER") || SameRegistryName(name, u"HKCU")) return kHKeyCurrentUser;
  return std::nullopt;
}

}  // namespace

std::variant<RegFilePlace, RegFileProblem> PlaceOfKey(std::u16string_view path) {
  const std::vector<std::u16string_view> names = SplitNames(path);
  for (const std::u16string_view name : names) {
    if (name.empty()) return RegFileProblem::EmptyKeyName;
    if (name.size() > reg::kMaxKeyNameLength) return RegFileProblem::KeyNameTooLong;
  }
  const std::optional<RegKey> root = RootNamed(names.front());
  std::size_t at = 1;
  if (!root || names.size() <= at || !SameRegistryName(names[at++], kSoftware)) return RegFileProblem::OutsideAppPaths;
  RegFilePlace place;
  place.view = *root == kHKeyCurrentUser ? AppPathsView::CurrentUser : AppPathsView::Machine;
  if (*root == kHKeyLocalMachine && names.size() > at && SameRegistryName(names[at], kWow64Node)) {
    place.view = AppPathsView::Machine32Bit;
    ++at;
  }
  for (const std::u16string_view expected : kBelowSoftware) {
    if (names.size() <= at || !SameRegistryName(names[at++], expected)) return RegFileProblem::OutsideAppPaths;
  }
  place.below.assign(names.begin() + static_cast<std::ptrdiff_t>(at), names.end());
  return place;
}

std::u16string AppPathsKeyPathInFile(AppPathsView view) {
  std::u16string path = view == AppPathsView::CurrentUser ? u"HKEY_CURRENT_USER\\" : u"HKEY_LOCAL_MACHINE\\";
  path += kSoftware;
  if (view == AppPathsView::Machine32Bit) path.append(u"\\").append(kWow64Node);
  for (const std::u16string_view name : kBelowSoftware) path.append(u"\\").append(name);
  return path;
}

}  // namespace vantrell
