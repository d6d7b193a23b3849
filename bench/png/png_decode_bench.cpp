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
#include "graphics/png/idat_reader.h"
#include "graphics/png/memory_stream.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"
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

// A copy cut right after the image data fails on the next chunk's length, and the picture
// then still holds exactly the chunk objects (and alpha plane) that existed while it decoded:
// what the decoding held beyond them is its own working memory.
void ReportWorkingMemory(const std::vector<BenchImage>& images) {
  std::printf("\nmemory of one load through operator new (the pixel store and zlib's state are not counted)\n");
  std::printf("%-18s %12s %14s %16s %16s\n", "picture", "alpha plane", "chunk objects", "decoder working", "2 rows + 65535");
  for (const BenchImage& image : images) {
    MemoryStream stream(UpToEndOfImageData(image.png));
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
      if (picture.Header().AlphaPlane()) alpha = static_cast<std::size_t>(image.width) * image.height;
      kept = HeldBytes() - before;
    }
    std::size_t working = PeakHeldBytes() - before - kept;
    std::size_t bound = 2 * (image.rawRowSize + 1) + IdatReader::kInputSize;
    std::printf("%-18s %12zu %14zu %16zu %16zu\n", image.name.c_str(), alpha, kept - alpha, working, bound);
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
