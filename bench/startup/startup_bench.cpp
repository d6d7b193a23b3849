// Launch to a shown main window and resident memory 3 s later: the program against a bare
// window of ours that makes the fewest registry calls of the same list before it shows (the
// registry tool's bare-window), both started the same way (`wine PATH`) and their windows seen
// the same way (the X server mapping them), in turn, on 3, 1,000 and 10,000 App Paths entries.
// Prints medians and ratios. Runs inside a Wine session (scripts/bench-startup).
// Usage: bench_startup REGISTRY_TOOL_EXE VANTRELL_EXE [ROUNDS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "startup/child_process.h"
#include "startup/launch_timer.h"
#include "support/run_in_turn.h"
#include "support/statistics.h"

namespace {

using vantrell::bench::LaunchFigures;
using vantrell::bench::Median;
using vantrell::bench::Quantile;
using vantrell::bench::RunForOutput;

constexpr unsigned kSettleMs = 3000;

struct ProgramFigures {
  double ms = 0;
  double residentMb = 0;
  // The middle half of the launch times, to judge how far one run's median can be trusted.
  double msLowQuartile = 0;
  double msHighQuartile = 0;
};

struct Samples {
  std::vector<double> ms;
  std::vector<double> residentMb;

  void Add(const LaunchFigures& figures) {
    ms.push_back(figures.msToMap);
    residentMb.push_back(static_cast<double>(figures.residentBytes) / (1024.0 * 1024.0));
  }
  ProgramFigures Medians() const { return {Median(ms), Median(residentMb), Quantile(ms, 0.25), Quantile(ms, 0.75)}; }
};

class Bench {
 public:
  Bench(std::string tool, std::string vantrell, int rounds)
      : tool_(std::move(tool)), vantrell_(std::move(vantrell)), rounds_(rounds) {}

  bool Registry(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"wine", tool_};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunForOutput(command).has_value();
  }

  // Each round launches both; the one going first moves on each round.
  bool Measure(int entries) const {
    if (!Registry({"seed", std::to_string(entries)})) {
      std::printf("could not seed %d App Paths entries\n", entries);
      return false;
    }
    Samples ours, bare;
    bool failed = false;
    vantrell::bench::RunInTurn(rounds_, 2, [&](int side) {
      if (failed) return;
      const bool isOurs = side == 0;
      const std::vector<std::string> command =
          isOurs ? std::vector<std::string>{"wine", vantrell_} : std::vector<std::string>{"wine", tool_, "bare-window"};
      const auto figures = vantrell::bench::TimeLaunch(command, kSettleMs, [](unsigned long) { return true; });
      if (!figures) {
        std::printf("%s did not start or showed no window\n", isOurs ? "vantrell" : "the bare window");
        failed = true;
        return;
      }
      (isOurs ? ours : bare).Add(*figures);
    });
    if (failed) return false;
    Print(entries, ours.Medians(), bare.Medians());
    return true;
  }

 private:
  static void Print(int entries, const ProgramFigures& ours, const ProgramFigures& bare) {
    std::printf("%5d entries: to window  vantrell %7.1f ms  bare window %7.1f ms  ratio %.2f\n", entries, ours.ms,
                bare.ms, ours.ms / bare.ms);
    std::printf("%5d entries: quartiles  vantrell %5.0f-%3.0f ms  bare window %5.0f-%3.0f ms\n", entries,
                ours.msLowQuartile, ours.msHighQuartile, bare.msLowQuartile, bare.msHighQuartile);
    std::printf("%5d entries: resident   vantrell %7.1f MB  bare window %7.1f MB\n", entries, ours.residentMb,
                bare.residentMb);
    std::fflush(stdout);
  }

  std::string tool_;
  std::string vantrell_;
  int rounds_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: bench_startup REGISTRY_TOOL_EXE VANTRELL_EXE [ROUNDS]\n");
    return 2;
  }
  const int rounds = std::max(5, argc > 3 ? std::atoi(argv[3]) : 7);
  const Bench bench(argv[1], argv[2], rounds);
  std::printf(
      "median of %d launches each, in turn; a window counts when the X server maps it; resident memory %u ms "
      "after\n",
      rounds, kSettleMs);
  std::fflush(stdout);
  const bool measured = bench.Measure(3) && bench.Measure(1000) && bench.Measure(10000);
  bench.Registry({"clear"});
  return measured ? 0 : 1;
}
