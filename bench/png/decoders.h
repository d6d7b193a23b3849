#pragma once
// The decoders compared on a PNG held in memory. Each decode takes fresh memory for its
// pixels, as ours takes a fresh pixel store for every picture, and gives it back after.
// The peers decode twice over: to 8-bit RGB, or RGBA where the picture has transparency
// (palette, grey and tRNS expanded, 16-bit samples cut to their high-order byte), without
// gamma; and to the form each gives when asked for nothing (PNG rows as stored for libpng
// and spng; for stb_image the file's channels, palette expanded, 16 bits kept). Ours fills
// its picture. The inflate floor walks the chunks and inflates the image data, nothing else.
#include <cstddef>
#include <string>

#include "graphics/zeroed_block.h"
#include "png_facts.h"

namespace vantrell::bench {

enum class Decoder {
  kOurs,
  kLibpng,
  kStbImage,
  kSpng,
  kInflateFloor,
  kLibpngNative,
  kStbImageNative,
  kSpngNative,
};
constexpr Decoder kDecoders[] = {Decoder::kOurs,         Decoder::kLibpng,         Decoder::kStbImage,
                                 Decoder::kSpng,         Decoder::kInflateFloor,   Decoder::kLibpngNative,
                                 Decoder::kStbImageNative, Decoder::kSpngNative};

const char* DecoderName(Decoder decoder);
bool FindDecoder(const std::string& name, Decoder& decoder);

struct PreparedPng {
  std::string name;
  Bytes png;
  PngFacts facts;
};

// What a peer is asked to give.
enum class PeerOutput { kRgb8, kNative };

// A peer's pixels in the block it was given.
struct PeerPixels {
  ZeroedBlock block;
  std::size_t size = 0;

  Bytes Copy() const { return Bytes(block.Bytes(), block.Bytes() + size); }
};

// One decode, its pixels dropped at once.
void DecodeOnce(Decoder decoder, const PreparedPng& image);

// Each decoder's entry point.
void OurDecode(const PreparedPng& image);
PeerPixels LibpngDecode(const PreparedPng& image, PeerOutput output);
void StbImageDecode(const PreparedPng& image, PeerOutput output);
PeerPixels SpngDecode(const PreparedPng& image, PeerOutput output);
void InflateFloor(const PreparedPng& image);

// The pixels a decoder gives, for checking that decoders agree (ours read back from its
// picture, in the peers' 8-bit form; none from the floor).
Bytes DecodedPixels(Decoder decoder, const PreparedPng& image);
Bytes OurPixels(const PreparedPng& image);
Bytes StbImagePixels(const PreparedPng& image, PeerOutput output);

}  // namespace vantrell::bench
