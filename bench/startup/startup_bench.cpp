// Launch to a visible main window and resident memory 3 s later: the program against Wine's
// regedit, launched the same way, interleaved, on 3 and on 1,000 App Paths entries. Prints
// medians and ratios; at 1,000 entries also the bare registry calls of the extra entries.
// Usage: bench_startup VANTRELL_EXE [ROUNDS]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "startup/launch_timer.h"
#include "support/app_paths_seed.h"
#include "support/statistics.h"

namespace {

using vantrell::bench::LaunchFigures;
using vantrell::bench::Median;
using vantrell::bench::Quantile;

constexpr unsigned kSettleMs = 3000;

struct ProgramFigures {
  double ms = 0;
  double residentMb = 0;
  // The middle half of the launch times, to judge how far one run's median can be trusted.
  double msLowQuartile = 0;
  double msHighQuartile = 0;
};

struct Peers {
  ProgramFigures ours;
  ProgramFigures regedit;
};

struct Samples {
  std::vector<double> ms;
  std::vector<double> residentMb;

  void Add(const LaunchFigures& figures) {
    ms.push_back(figures.msToWindow);
    residentMb.push_back(static_cast<double>(figures.residentBytes) / (1024.0 * 1024.0));
  }
  ProgramFigures Medians() const { return {Median(ms), Median(residentMb), Quantile(ms, 0.25), Quantile(ms, 0.75)}; }
};

double BareLoadMs() {
  auto start = std::chrono::steady_clock::now();
  vantrell::bench::BareListLoad();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each round launches both, the one going first alternating, so drift hits them alike, and
// times the bare registry calls once, so that they see the machine as the launches do.
bool MeasurePeers(const std::string& ours, int rounds, Peers& peers, double& bareMs) {
  const std::string regedit = "regedit.exe";
  Samples oursSamples, regeditSamples;
  std::vector<double> bareTimes;
  for (int round = 0; round < rounds; ++round) {
    bareTimes.push_back(BareLoadMs());
    bool oursFirst = round % 2 == 0;
    for (int turn = 0; turn < 2; ++turn) {
      bool isOurs = (turn == 0) == oursFirst;
      auto figures = vantrell::bench::TimeLaunch(isOurs ? ours : regedit, kSettleMs);
      if (!figures) {
        std::printf("could not launch %s or it showed no window\n", isOurs ? ours.c_str() : regedit.c_str());
        return false;
      }
      (isOurs ? oursSamples : regeditSamples).Add(*figures);
    }
  }
  peers = {oursSamples.Medians(), regeditSamples.Medians()};
  bareMs = Median(bareTimes);
  return true;
}

struct Level {
  Peers peers;
  double bareMs = 0;
};

bool MeasureLevel(const std::string& ours, int entries, int rounds, Level& level) {
  vantrell::bench::ClearAppPaths();
  vantrell::bench::SeedAppPaths(entries);
  if (!MeasurePeers(ours, rounds, level.peers, level.bareMs)) return false;
  const Peers& p = level.peers;
  std::printf("%5d entries: to window  vantrell %7.1f ms  regedit %7.1f ms  ratio %.2f\n", entries, p.ours.ms,
              p.regedit.ms, p.ours.ms / p.regedit.ms);
  std::printf("%5d entries: quartiles  vantrell %5.0f-%3.0f ms  regedit %5.0f-%3.0f ms\n", entries,
              p.ours.msLowQuartile, p.ours.msHighQuartile, p.regedit.msLowQuartile, p.regedit.msHighQuartile);
  std::printf("%5d entries: resident   vantrell %7.1f MB  regedit %7.1f MB  ratio %.2f\n", entries,
              p.ours.residentMb, p.regedit.residentMb, p.ours.residentMb / p.regedit.residentMb);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: bench_startup VANTRELL_EXE [ROUNDS]\n");
    return 2;
  }
  const std::string ours = std::string("\"") + argv[1] + "\"";
  const int rounds = std::max(5, argc > 2 ? std::atoi(argv[2]) : 7);
  std::printf("median of %d interleaved launches each; resident memory %u ms after the window shows\n", rounds,
              kSettleMs);
  Level few, many;
  bool measured = MeasureLevel(ours, 3, rounds, few) && MeasureLevel(ours, 1000, rounds, many);
  vantrell::bench::ClearAppPaths();
  if (!measured) return 1;
  double extraBare = many.bareMs - few.bareMs;
  double allowed = 1.2 * few.peers.ours.ms + extraBare;
  std::printf("bare registry calls of the 997 extra entries: %.1f ms\n", extraBare);
  std::printf("1000 entries against 1.2 x the 3-entry time + those calls (%.1f ms): ratio %.2f\n", allowed,
              many.peers.ours.ms / allowed);
  return 0;
}
