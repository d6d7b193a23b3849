// Launch to a shown main window and resident memory 3 s later: the program against Wine's
// regedit opened at the App Paths key, both started the same way (`wine PATH`) and their
// windows seen the same way (the X server mapping them), in turn, on 3 and on 1,000 App
// Paths entries. Prints medians and ratios; at 1,000 entries also the bare registry calls of
// the extra entries. Runs inside a Wine session (scripts/bench-startup).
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
// Wine's registry editor, by its path in the prefix.
constexpr char kRegedit[] = "C:\\windows\\regedit.exe";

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

struct Level {
  ProgramFigures ours;
  ProgramFigures regedit;
  double bareMs = 0;
};

class Bench {
 public:
  Bench(std::string tool, std::string vantrell, int rounds)
      : tool_(std::move(tool)), vantrell_(std::move(vantrell)), rounds_(rounds) {}

  bool Registry(const std::vector<std::string>& arguments, std::string* output = nullptr) const {
    std::vector<std::string> command{"wine", tool_};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto printed = RunForOutput(command);
    if (printed && output) *output = *printed;
    return printed.has_value();
  }

  // Each round launches both and times the bare registry calls once, so that those see the
  // machine as the launches do; the one going first moves on each round.
  bool Measure(int entries, Level& level) const {
    if (!Registry({"seed", std::to_string(entries)})) {
      std::printf("could not seed %d App Paths entries\n", entries);
      return false;
    }
    Samples ours, regedit;
    std::vector<double> bare;
    bool failed = false;
    vantrell::bench::RunInTurn(rounds_, 3, [&](int side) {
      if (failed) return;
      if (side == 2) {
        std::string ms;
        failed = !Registry({"bare-load"}, &ms);
        if (!failed) bare.push_back(std::atof(ms.c_str()));
        return;
      }
      const bool isOurs = side == 0;
      const auto figures =
          vantrell::bench::TimeLaunch({"wine", isOurs ? vantrell_ : kRegedit}, kSettleMs, [&](unsigned long window) {
            return isOurs || Registry({"shows-app-paths", std::to_string(window)});
          });
      if (!figures) {
        std::printf("%s\n", isOurs ? "vantrell did not start or showed no window"
                                   : "regedit did not start, showed no window or did not open App Paths");
        failed = true;
        return;
      }
      (isOurs ? ours : regedit).Add(*figures);
    });
    if (failed || bare.empty()) return false;
    level = {ours.Medians(), regedit.Medians(), Median(bare)};
    Print(entries, level);
    return true;
  }

 private:
  static void Print(int entries, const Level& l) {
    std::printf("%5d entries: to window  vantrell %7.1f ms  regedit %7.1f ms  ratio %.2f\n", entries, l.ours.ms,
                l.regedit.ms, l.ours.ms / l.regedit.ms);
    std::printf("%5d entries: quartiles  vantrell %5.0f-%3.0f ms  regedit %5.0f-%3.0f ms\n", entries,
                l.ours.msLowQuartile, l.ours.msHighQuartile, l.regedit.msLowQuartile, l.regedit.msHighQuartile);
    std::printf("%5d entries: resident   vantrell %7.1f MB  regedit %7.1f MB  ratio %.2f\n", entries, l.ours.residentMb,
                l.regedit.residentMb, l.ours.residentMb / l.regedit.residentMb);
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
  Level few, many;
  const bool measured = bench.Measure(3, few) && bench.Measure(1000, many);
  bench.Registry({"clear"});
  if (!measured) return 1;
  const double extraBare = many.bareMs - few.bareMs;
  const double allowed = 1.2 * few.ours.ms + extraBare;
  std::printf("bare registry calls of the 997 extra entries: %.1f ms\n", extraBare);
  std::printf("1000 entries against 1.2 x the 3-entry time + those calls (%.1f ms): ratio %.2f\n", allowed,
              many.ours.ms / allowed);
  return 0;
}
