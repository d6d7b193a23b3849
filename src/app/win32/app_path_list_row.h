#pragma once
// How an App Paths entry shows as a row of the list: its name, its executable and, when it has
// one, its folder.
#include "store/app_path_list.h"
#include "ui/list_row.h"

namespace vantrell {

ListRow ListRowOf(AppPathRow entry);

}  // namespace vantrell
