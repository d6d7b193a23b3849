#include "list_load/row_memory.h"

#include <cstdio>

#include "list_load/window_load.h"
#include "platform/win32/win32_registry.h"
#include "support/allocation_count.h"
#include "support/app_paths_seed.h"
#include "support/main_window.h"

namespace vantrell::bench {

namespace {

std::size_t TextBytes(const ListView& list) {
  std::size_t bytes = 0;
  for (const ListRow& row : list.Rows()) {
    bytes += row.caption.size() + row.note.size() + row.remark.size();
    for (const std::string& cell : row.subItems) bytes += cell.size();
  }
  return bytes;
}

}  // namespace

void MeasureRowMemory(int entries) {
  ClearAppPaths();
  Win32RegistryApi registry;
  std::unique_ptr<TForm1> form = OpenMainWindow(registry);
  LoadOffTheWindowThread(*form);
  const std::size_t empty = HeldBytes();
  SeedAppPaths(entries);
  LoadOffTheWindowThread(*form);
  const std::size_t rows = form->lv1().Rows().size();
  const double perRow = static_cast<double>(HeldBytes() - empty) / static_cast<double>(rows);
  const double textPerRow = static_cast<double>(TextBytes(form->lv1())) / static_cast<double>(rows);
  std::printf("%6zu rows: %.0f bytes held per row, %.0f of them its texts, %.0f beyond\n", rows, perRow, textPerRow,
              perRow - textPerRow);
  form.reset();
  ClearAppPaths();
}

}  // namespace vantrell::bench
