// LoadValuesAndKeys on N seeded entries against a bare loop of the same advapi32 calls
// in the same order, side by side in one run. Prints the median times, their ratio, and
// how the cost grows from N to 2N.
#include <windows.h>
#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "controls/win32/kit_controls.h"
#include "platform/win32/win32_registry.h"
#include "support/app_paths_seed.h"
#include "ui/win32/application.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 3;

template <typename F>
double MedianMs(F&& run) {
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) {
    auto start = Clock::now();
    run();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Figures {
  double bare;
  double load;
};

Figures Measure(vantrell::TForm1& form, int count) {
  vantrell::bench::ClearAppPaths();
  vantrell::bench::SeedAppPaths(count);
  Figures figures{};
  // Interleaved so that both see the same state of the registry and the machine.
  figures.bare = MedianMs([] { vantrell::bench::BareListLoad(); });
  figures.load = MedianMs([&] { form.LoadValuesAndKeys(); });
  if (form.lv1().Rows().size() != static_cast<std::size_t>(count)) std::printf("row count mismatch!\n");
  std::printf("%6d entries: bare loop %8.1f ms, LoadValuesAndKeys %8.1f ms, ratio %.2f\n", count, figures.bare,
              figures.load, figures.load / figures.bare);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  int base = argc > 1 ? std::atoi(argv[1]) : 10000;
  OleInitialize(nullptr);
  vantrell::Application& application = vantrell::Application::Instance();
  application.Initialize(GetModuleHandleA(nullptr));
  application.SetTitle("Vantrell");
  vantrell::RegisterKitControls();
  vantrell::Win32RegistryApi registry;
  auto form = std::make_unique<vantrell::TForm1>(registry);
  form->Create();
  form->Show();
  application.ProcessMessages();

  Figures small = Measure(*form, base);
  Figures large = Measure(*form, 2 * base);
  std::printf("growth %d -> %d entries: bare loop x%.2f, LoadValuesAndKeys x%.2f\n", base, 2 * base,
              large.bare / small.bare, large.load / small.load);
  form.reset();
  vantrell::bench::ClearAppPaths();
  OleUninitialize();
  return 0;
}
