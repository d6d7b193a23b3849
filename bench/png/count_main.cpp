// bench_png_count DECODER PATH: decodes every picture of PATH (a folder or one file) once with
// one decoder, for valgrind's callgrind to count the instructions of the decodes alone:
//   valgrind --tool=callgrind --toggle-collect=CountedDecode bench_png_count ours FOLDER
// Reading the files happens outside CountedDecode and is not counted.
#include <cstdio>
#include <exception>

#include "decoders.h"
#include "image_sets.h"

using namespace vantrell::bench;

extern "C" [[gnu::noinline]] void CountedDecode(Decoder decoder, const PreparedPng& image, Bytes& out) {
  DecodeOnce(decoder, image, out);
}

int main(int argc, char** argv) {
  Decoder decoder;
  if (argc != 3 || !FindDecoder(argv[1], decoder)) {
    std::fprintf(stderr, "usage: bench_png_count ours|libpng|stb_image|spng|floor PATH\n");
    return 2;
  }
  try {
    std::vector<PreparedPng> images = ReadSet(argv[2]);
    Bytes out;
    for (const PreparedPng& image : images) CountedDecode(decoder, image, out);
    std::printf("%s: %zu pictures decoded\n", argv[1], images.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_png_count: %s\n", error.what());
    return 1;
  }
  return 0;
}
