// stb_image, asked for the output's channel count; it gives 8 bits for 16-bit files.
#include <stb/stb_image.h>

#include <stdexcept>

#include "decoders.h"

namespace vantrell::bench {

namespace {

// Decodes and hands the pixels, which stb_image holds, to use before they are freed.
template <class Use>
void WithStbPixels(const PreparedPng& image, Use use) {
  int width = 0, height = 0, channels = 0;
  int wanted = image.facts.OutputChannels();
  stbi_uc* pixels = stbi_load_from_memory(image.png.data(), static_cast<int>(image.png.size()), &width, &height,
                                          &channels, wanted);
  if (!pixels) throw std::runtime_error(std::string("stb_image: ") + stbi_failure_reason());
  use(pixels, static_cast<std::size_t>(width) * height * wanted);
  stbi_image_free(pixels);
}

}  // namespace

void StbImageDecode(const PreparedPng& image) {
  WithStbPixels(image, [](const stbi_uc*, std::size_t) {});
}

Bytes StbImagePixels(const PreparedPng& image) {
  Bytes out;
  WithStbPixels(image, [&](const stbi_uc* pixels, std::size_t size) { out.assign(pixels, pixels + size); });
  return out;
}

}  // namespace vantrell::bench
