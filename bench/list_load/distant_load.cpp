#include "list_load/distant_load.h"

#include <chrono>
#include <cstdio>

#include "list_load/window_load.h"
#include "platform/win32/win32_registry.h"
#include "support/app_paths_seed.h"
#include "support/delayed_registry/delayed_registry.h"
#include "support/main_window.h"

namespace vantrell::bench {

void MeasureDistantLoad(int entries, int perCallMs) {
  ClearAppPaths();
  SeedAppPaths(entries);
  Win32RegistryApi local;
  DelayedRegistryApi distant(local, std::chrono::milliseconds(perCallMs));
  std::unique_ptr<TForm1> form = OpenMainWindow(distant);
  // The load the window started when it was made is the one measured again here, from its start.
  const std::uint64_t callsBefore = distant.Calls();
  const auto start = std::chrono::steady_clock::now();
  LoadOffTheWindowThread(*form);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::uint64_t calls = distant.Calls() - callsBefore;
  std::printf("%6d entries, %d ms a call: list complete in %.2f s (%zu rows, %llu calls); one reader: %.1f s\n",
              entries, perCallMs, seconds, form->lv1().Rows().size(), static_cast<unsigned long long>(calls),
              static_cast<double>(calls) * perCallMs / 1000.0);
  form.reset();
  ClearAppPaths();
}

}  // namespace vantrell::bench
