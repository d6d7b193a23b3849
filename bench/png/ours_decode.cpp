// Our decoder: a whole picture load, the pixel store, alpha plane and chunk objects included.
#include "borrowed_stream.h"
#include "decoders.h"
#include "graphics/png/decode_tool/rgba_image.h"
#include "graphics/png/picture.h"

namespace vantrell::bench {

void OurDecode(const PreparedPng& image) {
  BorrowedStream stream(image.png);
  TPngPicture picture;
  picture.LoadFromStream(stream);
}

Bytes OurPixels(const PreparedPng& image) {
  BorrowedStream stream(image.png);
  TPngPicture picture;
  picture.LoadFromStream(stream);
  Bytes rgba = PictureToRgba(picture);
  if (image.facts.OutputChannels() == 4) return rgba;
  Bytes rgb;
  for (std::size_t i = 0; i < rgba.size(); ++i) {
    if (i % 4 != 3) rgb.push_back(rgba[i]);
  }
  return rgb;
}

}  // namespace vantrell::bench
