// LoadValuesAndKeys and the load off the window's thread on N seeded entries against a bare
// loop of the fewest registry calls that read them, and a window that checks for missing files
// against one that does not, side by side in one run, each round running each side once.
// Prints the median times, their ratios, how long the marks take to show, and how the cost
// grows from N to 2N; then a distant registry's 1,000 entries (20 ms a call) and the memory
// held per row.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/win32/main_form.h"
#include "app/win32/system_file_lookup.h"
#include "list_load/distant_load.h"
#include "list_load/row_memory.h"
#include "list_load/window_load.h"
#include "platform/win32/win32_registry.h"
#include "support/app_paths_seed.h"
#include "support/main_window.h"
#include "support/run_in_turn.h"
#include "support/statistics.h"
#include "ui/win32/application.h"

namespace {

using Clock = std::chrono::steady_clock;
using vantrell::bench::Median;
using vantrell::bench::RunInTurn;
constexpr int kRounds = 5;
constexpr int kChecksRounds = 7;  // the two windows differ by little: more rounds steady the ratio

template <typename F>
double TimeMs(F&& run) {
  auto start = Clock::now();
  run();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
  double bare;
  double load;
  double offThread;
};

// The load as the window's thread lives it: the rows read and shown, and the messages that
// are waiting then handled (painting; with the check, its start and whatever it posted).
void LoadAndHandleMessages(vantrell::TForm1& form) {
  form.LoadValuesAndKeys();
  vantrell::Application::Instance().ProcessMessages();
}

bool Marked(vantrell::TForm1& form) { return !form.lv1().Rows().empty() && !form.lv1().Rows().back().note.empty(); }

// Every seeded file is missing: how long after the load until the last row is marked.
double MsUntilMarked(vantrell::TForm1& form) {
  const auto start = Clock::now();
  while (!Marked(form)) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    vantrell::Application::Instance().ProcessMessages();
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Figures Measure(vantrell::TForm1& form, vantrell::TForm1& checking, int count) {
  vantrell::bench::ClearAppPaths();
  vantrell::bench::SeedAppPaths(count);
  // In turn, so that both see the same state of the registry and the machine.
  std::vector<double> bare, load, offThread;
  RunInTurn(kRounds, 3, [&](int side) {
    if (side == 0) {
      bare.push_back(TimeMs([] { vantrell::bench::BareListLoad(); }));
    } else if (side == 1) {
      load.push_back(TimeMs([&] { form.LoadValuesAndKeys(); }));
    } else {
      offThread.push_back(TimeMs([&] { vantrell::bench::LoadOffTheWindowThread(form); }));
    }
  });
  const Figures figures{Median(bare), Median(load), Median(offThread)};
  if (form.lv1().Rows().size() != static_cast<std::size_t>(count)) std::printf("row count mismatch!\n");
  std::printf("%6d entries: bare loop %8.1f ms, LoadValuesAndKeys %8.1f ms, ratio %.2f; off the window's thread "
              "%8.1f ms, ratio %.2f\n",
              count, figures.bare, figures.load, figures.load / figures.bare, figures.offThread,
              figures.offThread / figures.bare);
  // In turn, each window's load and its messages. A check is over before the next load
  // starts, so each load meets the worker of its own check only.
  std::vector<double> plain, checked, marked;
  RunInTurn(kChecksRounds, 2, [&](int side) {
    if (side == 0) {
      plain.push_back(TimeMs([&] { LoadAndHandleMessages(form); }));
    } else {
      checked.push_back(TimeMs([&] { LoadAndHandleMessages(checking); }));
      marked.push_back(MsUntilMarked(checking));
    }
  });
  std::printf("%6d entries: load without the check %8.1f ms, with it %8.1f ms, ratio %.3f; marks shown %.1f ms later\n",
              count, Median(plain), Median(checked), Median(checked) / Median(plain), Median(marked));
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  int base = argc > 1 ? std::atoi(argv[1]) : 10000;
  vantrell::bench::StartApplication();
  vantrell::Win32RegistryApi registry;
  std::unique_ptr<vantrell::TForm1> form = vantrell::bench::OpenMainWindow(registry);
  std::unique_ptr<vantrell::TForm1> checking = vantrell::bench::OpenMainWindow(registry, vantrell::SystemFileLookup());

  Figures small = Measure(*form, *checking, base);
  Figures large = Measure(*form, *checking, 2 * base);
  std::printf("growth %d -> %d entries: bare loop x%.2f, LoadValuesAndKeys x%.2f\n", base, 2 * base,
              large.bare / small.bare, large.load / small.load);
  form.reset();
  checking.reset();
  vantrell::bench::MeasureDistantLoad(1000, 20);
  vantrell::bench::MeasureRowMemory(base);
  vantrell::bench::ClearAppPaths();
  vantrell::bench::EndApplication();
  return 0;
}
