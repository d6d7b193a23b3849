// Decoding the same bytes three ways per picture: our TPngPicture, libpng to 8-bit RGB/RGBA,
// and inflating the image data alone (the floor both stand on). Then the working memory of
// our load beyond the alpha plane, against two rows plus the 65535-byte input buffer.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <memory>

#include "bench_images.h"
#include "counting_allocator.h"
#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/memory_stream.h"
#include "graphics/png/picture.h"
#include "libpng_decode.h"

namespace vantrell::bench {
namespace {

void OurDecode(benchmark::State& state, const BenchImage& image) {
  MemoryStream stream(image.png);
  for (auto _ : state) {
    stream.Seek(0);
    TPngPicture picture;
    picture.LoadFromStream(stream);
    benchmark::DoNotOptimize(picture.Header().Surface()->Bits());
  }
}

void LibpngDecode(benchmark::State& state, const BenchImage& image) {
  LibpngDecoder decoder(image);
  for (auto _ : state) decoder.Decode();
}

void InflateOnly(benchmark::State& state, const BenchImage& image) {
  Bytes data = ImageData(image.png);
  Bytes row(image.rawRowSize + 1);
  for (auto _ : state) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = data.data();
    z.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
      z.next_out = row.data();
      z.avail_out = static_cast<uInt>(row.size());
      result = inflate(&z, Z_NO_FLUSH);
    }
    inflateEnd(&z);
    benchmark::DoNotOptimize(row.data());
  }
}

void ReportWorkingMemory(const std::vector<BenchImage>& images) {
  std::printf("\nworking memory of one load (operator new; store and zlib state not counted)\n");
  std::printf("%-18s %12s %12s %12s %14s\n", "picture", "peak", "alpha plane", "beyond it", "2 rows+65535");
  for (const BenchImage& image : images) {
    MemoryStream stream(image.png);
    std::size_t before = HeldBytes();
    ResetPeak();
    std::size_t alpha = 0;
    {
      TPngPicture picture;
      picture.LoadFromStream(stream);
      if (picture.Header().AlphaPlane()) alpha = static_cast<std::size_t>(image.width) * image.height;
    }
    std::size_t peak = PeakHeldBytes() - before;
    std::size_t bound = 2 * (image.rawRowSize + 1) + 65535;
    std::printf("%-18s %12zu %12zu %12zu %14zu\n", image.name.c_str(), peak, alpha, peak - alpha, bound);
  }
}

}  // namespace
}  // namespace vantrell::bench

int main(int argc, char** argv) {
  using namespace vantrell::bench;
  static const std::vector<BenchImage> images = MakeBenchImages();
  for (const BenchImage& image : images) {
    std::printf("%s: %zu bytes of PNG\n", image.name.c_str(), image.png.size());
    benchmark::RegisterBenchmark(("ours/" + image.name).c_str(), OurDecode, image)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("libpng/" + image.name).c_str(), LibpngDecode, image)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("inflate/" + image.name).c_str(), InflateOnly, image)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReportWorkingMemory(images);
  return 0;
}
