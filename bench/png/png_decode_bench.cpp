// bench_png_decode FOLDER [ROUNDS]: wall times of every decoder on the generator's pictures
// (the suite as one set, each large picture alone) after checking that they give the same
// pixels; then the times as ratios, and our decoder's working memory. The runs interleave:
// each round times every decoder once on every set, in turn, so that a machine busy for a
// while slows all of them alike; each figure is the median of its rounds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "borrowed_stream.h"
#include "decoders.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/idat_reader.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"
#include "image_sets.h"
#include "support/allocation_count.h"
#include "support/statistics.h"

namespace vantrell::bench {
namespace {

using Clock = std::chrono::steady_clock;

// One timed run decodes its set this long or more (at least once), so that the clock's
// grain stays small beside it.
constexpr double kRunMilliseconds = 40;

struct Set {
  std::string name;
  std::vector<PreparedPng> images;
};

// Milliseconds of one decode of the whole set, over `passes` decodes of it.
double TimeSet(Decoder decoder, const Set& set, int passes) {
  auto start = Clock::now();
  for (int pass = 0; pass < passes; ++pass) {
    for (const PreparedPng& image : set.images) DecodeOnce(decoder, image);
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / passes;
}

using Timings = std::map<std::pair<std::string, Decoder>, std::vector<double>>;

Timings TimeInterleaved(const std::vector<Set>& sets, int rounds) {
  constexpr std::size_t kCount = std::size(kDecoders);
  std::map<std::pair<std::string, Decoder>, int> passes;
  for (const Set& set : sets) {
    for (Decoder decoder : kDecoders) {
      double once = TimeSet(decoder, set, 1);  // warms it up, too
      passes[{set.name, decoder}] = once >= kRunMilliseconds ? 1 : static_cast<int>(kRunMilliseconds / once) + 1;
    }
  }
  Timings timings;
  for (int round = 0; round < rounds; ++round) {
    for (const Set& set : sets) {
      // Each round starts one decoder further on, so that none always runs after the same one.
      for (std::size_t i = 0; i < kCount; ++i) {
        Decoder decoder = kDecoders[(i + static_cast<std::size_t>(round)) % kCount];
        timings[{set.name, decoder}].push_back(TimeSet(decoder, set, passes[{set.name, decoder}]));
      }
    }
  }
  return timings;
}

// The medians, with ours against each of the others; columns start with ours and are as
// wide as their names.
void PrintTable(const char* title, const std::vector<Decoder>& columns, const std::vector<Set>& sets,
                const Timings& timings) {
  auto width = [](const std::string& name) { return static_cast<int>(name.size() < 8 ? 8 : name.size()); };
  std::printf("\n%-16s", title);
  for (Decoder decoder : columns) std::printf(" %*s", width(DecoderName(decoder)), DecoderName(decoder));
  std::printf(" |");
  for (std::size_t i = 1; i < columns.size(); ++i) {
    std::string ratio = std::string("/") + DecoderName(columns[i]);
    std::printf(" %*s", width(ratio), ratio.c_str());
  }
  std::printf("\n");
  for (const Set& set : sets) {
    std::printf("%-16s", set.name.c_str());
    std::vector<double> medians;
    for (Decoder decoder : columns) medians.push_back(Median(timings.at({set.name, decoder})));
    for (std::size_t i = 0; i < columns.size(); ++i) std::printf(" %*.2f", width(DecoderName(columns[i])), medians[i]);
    std::printf(" |");
    for (std::size_t i = 1; i < columns.size(); ++i) {
      std::printf(" %*.2f", width(std::string("/") + DecoderName(columns[i])), medians[0] / medians[i]);
    }
    std::printf("\n");
  }
}

struct Comparison {
  Decoder decoder;
  Decoder reference;
  bool (*applies)(const PngFacts& facts);
};

// Ours against libpng only where our picture holds the same (no gamma applied, no key
// colour left to the drawing); stb_image's own form against libpng's only for 8-bit files
// without palette or key colour, where both give the file's samples as they are.
constexpr Comparison kComparisons[] = {
    {Decoder::kStbImage, Decoder::kLibpng, [](const PngFacts&) { return true; }},
    {Decoder::kSpng, Decoder::kLibpng, [](const PngFacts&) { return true; }},
    {Decoder::kOurs, Decoder::kLibpng, [](const PngFacts& f) { return !f.hasGamma && !f.hasTrnsChunk; }},
    {Decoder::kSpngNative, Decoder::kLibpngNative, [](const PngFacts&) { return true; }},
    {Decoder::kStbImageNative, Decoder::kLibpngNative,
     [](const PngFacts& f) { return f.bitDepth == 8 && f.colourType != 3 && !f.hasTrnsChunk; }},
};

int CountDisagreements(const std::vector<Set>& sets) {
  int disagreements = 0;
  for (const Set& set : sets) {
    for (const PreparedPng& image : set.images) {
      for (const Comparison& comparison : kComparisons) {
        if (!comparison.applies(image.facts)) continue;
        if (DecodedPixels(comparison.decoder, image) == DecodedPixels(comparison.reference, image)) continue;
        std::printf("%s gives other pixels than %s for %s/%s\n", DecoderName(comparison.decoder),
                    DecoderName(comparison.reference), set.name.c_str(), image.name.c_str());
        ++disagreements;
      }
    }
  }
  return disagreements;
}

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
  int rounds = argc == 3 ? std::atoi(argv[2]) : 11;
  if (argc < 2 || argc > 3 || rounds < 1) {
    std::fprintf(stderr, "usage: bench_png_decode FOLDER [ROUNDS] (FOLDER as bench_png_generate wrote it; 11 rounds)\n");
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
  Timings timings = TimeInterleaved(sets, rounds);
  std::printf("\nwall time of one decode, ms: the median of %d rounds, each timing every decoder in turn;\n"
              "every decode takes fresh memory for its pixels\n", rounds);
  PrintTable("peers to 8-bit", {Decoder::kOurs, Decoder::kLibpng, Decoder::kStbImage, Decoder::kSpng,
                                Decoder::kInflateFloor}, sets, timings);
  PrintTable("peers own form", {Decoder::kOurs, Decoder::kLibpngNative, Decoder::kStbImageNative,
                                Decoder::kSpngNative}, sets, timings);
  ReportWorkingMemory(large);
  return disagreements == 0 ? 0 : 1;
}
