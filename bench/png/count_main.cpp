// bench_png_count DECODER PATH [LEVEL]: decodes every picture of PATH (a folder or one file)
// once with one decoder, for valgrind's callgrind to count the instructions of the decodes
// alone (LEVEL, one of scalar, sse2, ssse3, sse41 and avx, caps our vector code):
//   valgrind --tool=callgrind --toggle-collect=CountedDecode bench_png_count ours FOLDER
// Reading the files happens outside CountedDecode and is not counted.
#include <cstdio>
#include <exception>
#include <string>

#include "decoders.h"
#include "graphics/png/simd_level.h"
#include "image_sets.h"

using namespace vantrell::bench;

extern "C" [[gnu::noinline]] void CountedDecode(Decoder decoder, const PreparedPng& image) {
  DecodeOnce(decoder, image);
}

namespace {

bool FindLevel(const std::string& name, vantrell::SimdLevel& level) {
  const char* names[] = {"scalar", "sse2", "ssse3", "sse41", "avx"};
  for (vantrell::SimdLevel candidate : vantrell::kSimdLevels) {
    if (name != names[static_cast<int>(candidate)]) continue;
    level = candidate;
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Decoder decoder;
  vantrell::SimdLevel level = vantrell::SimdLevel::kAvx;
  if (argc < 3 || argc > 4 || !FindDecoder(argv[1], decoder) || (argc == 4 && !FindLevel(argv[3], level))) {
    std::string names;
    for (Decoder known : kDecoders) names += std::string(names.empty() ? "" : "|") + DecoderName(known);
    std::fprintf(stderr, "usage: bench_png_count %s PATH [scalar|sse2|ssse3|sse41|avx]\n", names.c_str());
    return 2;
  }
  const vantrell::SimdLevelLimit limit(level);
  try {
    std::vector<PreparedPng> images = ReadSet(argv[2]);
    for (const PreparedPng& image : images) CountedDecode(decoder, image);
    std::printf("%s: %zu pictures decoded\n", argv[1], images.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_png_count: %s\n", error.what());
    return 1;
  }
  return 0;
}
