#pragma once
// The decoders compared, each doing the same work on a PNG held in memory: the peers give
// 8-bit RGB, or RGBA where the picture has transparency (palette, grey and tRNS expanded,
// 16-bit samples cut to their high-order byte), without gamma; ours fills its picture.
// The inflate floor walks the chunks and inflates the image data, nothing else.
#include <string>

#include "png_facts.h"

namespace vantrell::bench {

enum class Decoder { kOurs, kLibpng, kStbImage, kSpng, kInflateFloor };
constexpr Decoder kDecoders[] = {Decoder::kOurs, Decoder::kLibpng, Decoder::kStbImage, Decoder::kSpng,
                                 Decoder::kInflateFloor};

const char* DecoderName(Decoder decoder);
bool FindDecoder(const std::string& name, Decoder& decoder);

struct PreparedPng {
  std::string name;
  Bytes png;
  PngFacts facts;
};

// One decode. The peers leave their pixels in out, which keeps its storage from call to
// call; ours and the floor leave it alone.
void DecodeOnce(Decoder decoder, const PreparedPng& image, Bytes& out);

// Each decoder's entry point.
void OurDecode(const PreparedPng& image);
void LibpngDecode(const PreparedPng& image, Bytes& out);
void StbImageDecode(const PreparedPng& image);
void SpngDecode(const PreparedPng& image, Bytes& out);
void InflateFloor(const PreparedPng& image, Bytes& row);

// The pixels a decoder gives, in the peers' output form, for checking that all agree (ours
// read back from its picture).
Bytes DecodedPixels(Decoder decoder, const PreparedPng& image);
Bytes OurPixels(const PreparedPng& image);
Bytes StbImagePixels(const PreparedPng& image);

}  // namespace vantrell::bench
