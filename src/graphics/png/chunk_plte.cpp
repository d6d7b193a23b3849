#include "graphics/png/chunk_plte.h"

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

void TPngChunkPLTE::Assign(const TPngChunk& source) {
  const auto* palette = dynamic_cast<const TPngChunkPLTE*>(&source);
  if (!palette) throw EPngError(kPngChunksNotCompatible);
  count_ = palette->count_;
}

bool TPngChunkPLTE::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  ReadData(stream, length);
  if (DataSize() % 3 != 0 || DataSize() / 3 > 256) throw EPngInvalidPalette();
  count_ = static_cast<int>(DataSize() / 3);
  const std::uint8_t* gamma = Owner().Gamma().gamma;
  RgbQuad* colors = OwnerHeader().Description().colors;
  const std::uint8_t* rgb = Data();
  for (int i = 0; i < count_; ++i, rgb += 3) {
    colors[i] = {gamma[rgb[2]], gamma[rgb[1]], gamma[rgb[0]], 0};
  }
  return true;
}

bool TPngChunkPLTE::SaveToStream(Stream& stream) {
  int count = count_ < 0 ? 0 : (count_ > 256 ? 256 : count_);
  ResizeData(static_cast<std::uint32_t>(count) * 3);
  const std::uint8_t* inverse = Owner().Gamma().inverse;
  const RgbQuad* colors = OwnerHeader().Description().colors;
  std::uint8_t* rgb = Data();
  for (int i = 0; i < count; ++i, rgb += 3) {
    rgb[0] = inverse[colors[i].red];
    rgb[1] = inverse[colors[i].green];
    rgb[2] = inverse[colors[i].blue];
  }
  return WriteData(stream);
}

}  // namespace vantrell
