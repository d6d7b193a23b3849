// bench_png_decode FOLDER [benchmark flags]: wall times of every decoder on the generator's
// pictures (the suite as one set, each large picture alone) after checking that all give
// the same pixels; then the times as ratios, and our decoder's working memory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "borrowed_stream.h"
#include "decoders.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/idat_reader.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"
#include "image_sets.h"
#include "support/allocation_count.h"

namespace vantrell::bench {
namespace {

struct Set {
  std::string name;
  std::vector<PreparedPng> images;
};

void DecodeSet(benchmark::State& state, Decoder decoder, const Set& set) {
  Bytes out;
  for (auto _ : state) {
    for (const PreparedPng& image : set.images) DecodeOnce(decoder, image, out);
  }
}

// The peers against libpng, and ours against libpng where our picture holds the same
// (no gamma applied, no key colour left to the drawing).
int CountDisagreements(const std::vector<Set>& sets) {
  int disagreements = 0;
  for (const Set& set : sets) {
    for (const PreparedPng& image : set.images) {
      Bytes reference = DecodedPixels(Decoder::kLibpng, image);
      for (Decoder decoder : {Decoder::kStbImage, Decoder::kSpng, Decoder::kOurs}) {
        if (decoder == Decoder::kOurs && (image.facts.hasGamma || image.facts.hasTrnsChunk)) continue;
        if (DecodedPixels(decoder, image) == reference) continue;
        std::printf("%s gives other pixels than libpng for %s/%s\n", DecoderName(decoder), set.name.c_str(),
                    image.name.c_str());
        ++disagreements;
      }
    }
  }
  return disagreements;
}

// Keeps each benchmark's real time (the median when repeated) for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void PrintRatios(const std::vector<Set>& sets) const {
    std::printf("\nwall time, ms          ours   libpng  stb_image     spng    floor | /libpng /stb_image  /spng  /floor\n");
    for (const Set& set : sets) {
      auto time = [&](Decoder decoder) {
        auto found = milliseconds_.find(std::string(DecoderName(decoder)) + "/" + set.name);
        return found == milliseconds_.end() ? 0.0 : found->second;
      };
      double ours = time(Decoder::kOurs);
      std::printf("%-18s %8.2f %8.2f %10.2f %8.2f %8.2f | %7.2f %10.2f %6.2f %7.2f\n", set.name.c_str(), ours,
                  time(Decoder::kLibpng), time(Decoder::kStbImage), time(Decoder::kSpng), time(Decoder::kInflateFloor),
                  ours / time(Decoder::kLibpng), ours / time(Decoder::kStbImage), ours / time(Decoder::kSpng),
                  ours / time(Decoder::kInflateFloor));
    }
  }

 private:
  std::map<std::string, double> milliseconds_;
};

// A copy cut right after the image data fails on the next chunk's length, and the picture
// then still holds exactly the chunk objects (and alpha plane) that existed while it decoded:
// what the decoding held beyond them is its own working memory.
Bytes UpToEndOfImageData(const Bytes& png) {
  std::size_t end = 0;
  ForEachChunk(png, [&](const std::string& type, const std::uint8_t* data, std::uint32_t length) {
    if (type == "IDAT") end = static_cast<std::size_t>(data - png.data()) + length + 4;
  });
  return Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(end));
}

void ReportWorkingMemory(const std::vector<PreparedPng>& images) {
  std::printf("\nmemory of one load through operator new (the pixel store, the alpha plane and zlib's state are\n"
              "not counted; the alpha plane's size is shown beside)\n");
  std::printf("%-18s %12s %14s %16s %16s\n", "picture", "alpha plane", "chunk objects", "decoder working", "2 rows + 65535");
  for (const PreparedPng& image : images) {
    Bytes cut = UpToEndOfImageData(image.png);
    BorrowedStream stream(cut);
    std::size_t before = HeldBytes();
    ResetPeak();
    std::size_t alpha = 0;
    std::size_t kept = 0;
    {
      TPngPicture picture;
      try {
        picture.LoadFromStream(stream);
      } catch (const EPngUnexpectedEnd&) {
      }
      if (picture.Header().AlphaPlane()) alpha = static_cast<std::size_t>(image.facts.width) * image.facts.height;
      kept = HeldBytes() - before;
    }
    std::size_t working = PeakHeldBytes() - before - kept;
    std::size_t bound = 2 * (image.facts.rawRowSize + 1) + IdatReader::kInputSize;
    std::printf("%-18s %12zu %14zu %16zu %16zu\n", image.name.c_str(), alpha, kept, working, bound);
  }
}

}  // namespace
}  // namespace vantrell::bench

int main(int argc, char** argv) {
  using namespace vantrell::bench;
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_png_decode FOLDER [benchmark flags] (FOLDER as bench_png_generate wrote it)\n");
    return 2;
  }
  std::string folder = argv[1];
  std::vector<PreparedPng> suite = ReadSet(folder + "/suite");
  std::vector<PreparedPng> large = ReadSet(folder + "/large");
  std::size_t suiteSize = suite.size();
  std::vector<Set> sets{{"suite", std::move(suite)}};
  for (const PreparedPng& image : large) sets.push_back({image.name, {image}});
  int disagreements = CountDisagreements(sets);
  std::printf("pixels checked against libpng on %zu suite and %zu large pictures: %d disagreements\n", suiteSize,
              large.size(), disagreements);
  // Every decoder's case reads the one copy of its set: sets outlives the run and no longer grows.
  for (const Set& set : sets) {
    for (Decoder decoder : kDecoders) {
      benchmark::RegisterBenchmark((std::string(DecoderName(decoder)) + "/" + set.name).c_str(),
                                   [decoder, &set](benchmark::State& state) { DecodeSet(state, decoder, set); })
          ->Unit(benchmark::kMillisecond);
    }
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatios(sets);
  ReportWorkingMemory(large);
  return disagreements == 0 ? 0 : 1;
}
