#include "decoders.h"

namespace vantrell::bench {

const char* DecoderName(Decoder decoder) {
  switch (decoder) {
    case Decoder::kOurs: return "ours";
    case Decoder::kLibpng: return "libpng";
    case Decoder::kStbImage: return "stb_image";
    case Decoder::kSpng: return "spng";
    default: return "floor";
  }
}

bool FindDecoder(const std::string& name, Decoder& decoder) {
  for (Decoder candidate : kDecoders) {
    if (name == DecoderName(candidate)) {
      decoder = candidate;
      return true;
    }
  }
  return false;
}

void DecodeOnce(Decoder decoder, const PreparedPng& image, Bytes& out) {
  switch (decoder) {
    case Decoder::kOurs: OurDecode(image); break;
    case Decoder::kLibpng: LibpngDecode(image, out); break;
    case Decoder::kStbImage: StbImageDecode(image); break;
    case Decoder::kSpng: SpngDecode(image, out); break;
    case Decoder::kInflateFloor: InflateFloor(image, out); break;
  }
}

Bytes DecodedPixels(Decoder decoder, const PreparedPng& image) {
  Bytes out;
  switch (decoder) {
    case Decoder::kOurs: return OurPixels(image);
    case Decoder::kStbImage: return StbImagePixels(image);
    case Decoder::kInflateFloor: return out;
    default: DecodeOnce(decoder, image, out); return out;
  }
}

}  // namespace vantrell::bench
