// stb_image, which takes the memory for its pixels itself, asked for the output's channel
// count (it gives 8 bits for 16-bit files), or for nothing: the file's channels, and 16
// bits where the file has them.
#include <stb/stb_image.h>

#include <stdexcept>

#include "decoders.h"

namespace vantrell::bench {

namespace {

// Decodes and hands the pixels, which stb_image holds, to use before they are freed.
template <class Use>
void WithStbPixels(const PreparedPng& image, PeerOutput output, Use use) {
  int width = 0, height = 0, channels = 0;
  const auto* png = image.png.data();
  int size = static_cast<int>(image.png.size());
  void* pixels = nullptr;
  std::size_t sampleBytes = 1;
  if (output == PeerOutput::kRgb8) {
    pixels = stbi_load_from_memory(png, size, &width, &height, &channels, image.facts.OutputChannels());
    channels = image.facts.OutputChannels();
  } else if (image.facts.bitDepth == 16) {
    pixels = stbi_load_16_from_memory(png, size, &width, &height, &channels, 0);
    sampleBytes = 2;
  } else {
    pixels = stbi_load_from_memory(png, size, &width, &height, &channels, 0);
  }
  if (!pixels) throw std::runtime_error(std::string("stb_image: ") + stbi_failure_reason());
  // It names the file's channels, and adds alpha for the key colour of a grey or RGB file.
  if (output == PeerOutput::kNative && image.facts.hasTrnsChunk && image.facts.colourType != 3) ++channels;
  use(static_cast<const std::uint8_t*>(pixels), static_cast<std::size_t>(width) * height * channels * sampleBytes);
  stbi_image_free(pixels);
}

}  // namespace

void StbImageDecode(const PreparedPng& image, PeerOutput output) {
  WithStbPixels(image, output, [](const std::uint8_t*, std::size_t) {});
}

Bytes StbImagePixels(const PreparedPng& image, PeerOutput output) {
  Bytes out;
  WithStbPixels(image, output, [&](const std::uint8_t* pixels, std::size_t size) { out.assign(pixels, pixels + size); });
  return out;
}

}  // namespace vantrell::bench
