#include "graphics/png/chunk_gama.h"

#include "graphics/png/byte_order.h"
#include "graphics/png/picture.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

void TPngChunkgAMA::Assign(const TPngChunk& source) {
  const auto* gama = dynamic_cast<const TPngChunkgAMA*>(&source);
  if (!gama) throw EPngError(kPngChunksNotCompatible);
  ResizeData(4);
  WriteBigEndian32(Data(), gama->GammaValue());
}

bool TPngChunkgAMA::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  ReadData(stream, length);
  std::uint32_t value = 1;
  if (DataSize() == 4) {
    value = GammaValue();
  } else {
    ResizeData(4);
  }
  Owner().Gamma().Rebuild(value);
  return true;
}

std::uint32_t TPngChunkgAMA::GammaValue() const { return DataSize() >= 4 ? ReadBigEndian32(Data()) : 0; }

}  // namespace vantrell
