// Paints of the main title's shadow, a label 73 pixels high and as wide as a 1920 or a
// 3840-pixel screen: the text mask (a stand-in for the platform's text drawing, copied in),
// four blur passes, the background copied in and the shadow composited over it. Reports the
// cost ratio of the two widths and the allocations made after each label's first paint. The two
// widths run in turn, nine rounds of one run each, and the ratio is that of their medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "graphics/effect_label_shadow.h"
#include "support/allocation_count.h"
#include "support/run_in_turn.h"
#include "support/statistics.h"

namespace {

constexpr int kTitleHeight = 73;
constexpr int kBlurPasses = 4;
constexpr int kWidths[] = {1920, 3840};
constexpr int kRounds = 9;

// A band of letter-like strokes in the middle of the strip, as a 40-pixel bold title gives.
std::vector<std::uint8_t> MakeMask(int width) {
  std::vector<std::uint8_t> mask(std::size_t(width) * kTitleHeight * 4, 0);
  const int text_width = 180, left = (width - text_width) / 2;
  for (int y = 18; y < 58; ++y) {
    for (int x = left; x < left + text_width; ++x) {
      if ((x / 5 + y / 9) % 3 != 0) std::memset(&mask[(std::size_t(y) * width + x) * 4], 255, 3);
    }
  }
  return mask;
}

void TitlePaint(benchmark::State& state, int width) {
  const std::vector<std::uint8_t> mask = MakeMask(width);
  const std::vector<std::uint8_t> background(mask.size(), 0xD0);
  std::vector<std::uint8_t> work(mask.size());
  const vantrell::BgraView view{work.data(), width, kTitleHeight, std::ptrdiff_t(width) * 4};
  vantrell::ShadowBlur blur;

  auto paint = [&] {
    std::memcpy(work.data(), mask.data(), mask.size());
    blur.Build(view, kBlurPasses);
    std::memcpy(work.data(), background.data(), background.size());
    vantrell::CompositeOverBackground(view, blur, {0, 0, 0});
    benchmark::DoNotOptimize(work.data());
  };
  paint();  // the first paint sizes the buffer
  const long before = vantrell::bench::AllocationCount();
  for (auto _ : state) paint();
  state.counters["allocs_after_first"] = double(vantrell::bench::AllocationCount() - before);
  state.SetItemsProcessed(state.iterations() * width * kTitleHeight);
}

std::string NameOf(int width) { return "TitlePaint/" + std::to_string(width); }

// Prints the usual table, then the median of each width and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      times_[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
      const auto it = run.counters.find("allocs_after_first");
      if (it != run.counters.end()) allocations_ += long(it->second.value);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::vector<double>& narrow = times_[NameOf(kWidths[0])];
    const std::vector<double>& wide = times_[NameOf(kWidths[1])];
    if (!narrow.empty() && !wide.empty()) {
      const double narrowMedian = vantrell::bench::Median(narrow), wideMedian = vantrell::bench::Median(wide);
      std::printf("title paint median 1920: %.1f us, 3840: %.1f us, of %zu and %zu runs\n", narrowMedian, wideMedian,
                  narrow.size(), wide.size());
      std::printf("title paint 3840 / 1920: %.2f (target at most 2.2)\n", wideMedian / narrowMedian);
    }
    std::printf("allocations after the first paint: %ld (target 0)\n", allocations_);
  }

 private:
  std::map<std::string, std::vector<double>> times_;
  long allocations_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Registered in the order they run.
  vantrell::bench::RunInTurn(kRounds, 2, [](int side) {
    const int width = kWidths[side];
    benchmark::RegisterBenchmark(NameOf(width).c_str(), [width](benchmark::State& state) { TitlePaint(state, width); })
        ->Unit(benchmark::kMicrosecond);
  });
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
