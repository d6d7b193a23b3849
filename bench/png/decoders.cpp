#include "decoders.h"

namespace vantrell::bench {

const char* DecoderName(Decoder decoder) {
  switch (decoder) {
    case Decoder::kOurs: return "ours";
    case Decoder::kLibpng: return "libpng";
    case Decoder::kStbImage: return "stb_image";
    case Decoder::kSpng: return "spng";
    case Decoder::kLibpngNative: return "libpng_native";
    case Decoder::kStbImageNative: return "stb_image_native";
    case Decoder::kSpngNative: return "spng_native";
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

namespace {

PeerOutput OutputOf(Decoder decoder) {
  bool native = decoder == Decoder::kLibpngNative || decoder == Decoder::kStbImageNative ||
                decoder == Decoder::kSpngNative;
  return native ? PeerOutput::kNative : PeerOutput::kRgb8;
}

}  // namespace

void DecodeOnce(Decoder decoder, const PreparedPng& image) {
  PeerOutput output = OutputOf(decoder);
  switch (decoder) {
    case Decoder::kOurs: OurDecode(image); break;
    case Decoder::kLibpng:
    case Decoder::kLibpngNative: LibpngDecode(image, output); break;
    case Decoder::kStbImage:
    case Decoder::kStbImageNative: StbImageDecode(image, output); break;
    case Decoder::kSpng:
    case Decoder::kSpngNative: SpngDecode(image, output); break;
    case Decoder::kInflateFloor: InflateFloor(image); break;
  }
}

Bytes DecodedPixels(Decoder decoder, const PreparedPng& image) {
  PeerOutput output = OutputOf(decoder);
  switch (decoder) {
    case Decoder::kOurs: return OurPixels(image);
    case Decoder::kLibpng:
    case Decoder::kLibpngNative: return LibpngDecode(image, output).Copy();
    case Decoder::kStbImage:
    case Decoder::kStbImageNative: return StbImagePixels(image, output);
    case Decoder::kSpng:
    case Decoder::kSpngNative: return SpngDecode(image, output).Copy();
    case Decoder::kInflateFloor: break;
  }
  return {};
}

}  // namespace vantrell::bench
