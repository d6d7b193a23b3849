// spng, decoding to 8-bit RGB or RGBA with tRNS applied. CRCs are not checked, as ours does
// not check them.
#include <spng.h>

#include <stdexcept>
#include <string>

#include "decoders.h"

namespace vantrell::bench {

namespace {

void Check(int result) {
  if (result != 0) throw std::runtime_error(std::string("spng: ") + spng_strerror(result));
}

}  // namespace

void SpngDecode(const PreparedPng& image, Bytes& out) {
  spng_ctx* ctx = spng_ctx_new(0);
  int format = image.facts.OutputChannels() == 4 ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
  try {
    Check(spng_set_crc_action(ctx, SPNG_CRC_USE, SPNG_CRC_USE));
    Check(spng_set_png_buffer(ctx, image.png.data(), image.png.size()));
    std::size_t size = 0;
    Check(spng_decoded_image_size(ctx, format, &size));
    out.resize(size);
    Check(spng_decode_image(ctx, out.data(), size, format, SPNG_DECODE_TRNS));
  } catch (...) {
    spng_ctx_free(ctx);
    throw;
  }
  spng_ctx_free(ctx);
}

}  // namespace vantrell::bench
