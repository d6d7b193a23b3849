#include "app/win32/app_path_list_row.h"

#include <utility>

namespace vantrell {

ListRow ListRowOf(AppPathRow entry) {
  ListRow row{std::move(entry.name), {std::move(entry.executable)}};
  if (entry.hasDependencyFolder) row.subItems.push_back(std::move(entry.dependencyFolder));
  return row;
}

}  // namespace vantrell
