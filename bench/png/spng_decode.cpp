// spng, decoding to 8-bit RGB or RGBA with tRNS applied, or to the rows as the file stores
// them (big-endian 16-bit samples, as libpng gives them). CRCs are not checked, as ours
// does not check them.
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

PeerPixels SpngDecode(const PreparedPng& image, PeerOutput output) {
  spng_ctx* ctx = spng_ctx_new(0);
  int format = SPNG_FMT_RAW;
  int flags = 0;
  if (output == PeerOutput::kRgb8) {
    format = image.facts.OutputChannels() == 4 ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
    flags = SPNG_DECODE_TRNS;
  }
  PeerPixels pixels;
  try {
    Check(spng_set_crc_action(ctx, SPNG_CRC_USE, SPNG_CRC_USE));
    Check(spng_set_png_buffer(ctx, image.png.data(), image.png.size()));
    Check(spng_decoded_image_size(ctx, format, &pixels.size));
    pixels.block = ZeroedBlock(pixels.size);
    Check(spng_decode_image(ctx, pixels.block.Bytes(), pixels.size, format, flags));
  } catch (...) {
    spng_ctx_free(ctx);
    throw;
  }
  spng_ctx_free(ctx);
  return pixels;
}

}  // namespace vantrell::bench
