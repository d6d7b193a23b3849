#pragma once
// The gamma chunk: rebuilds the picture's gamma tables when read. The value stays in the
// data as a big-endian number.
#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkgAMA : public TPngTypedChunk<TPngChunkgAMA, kChunkgAMA> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;

  std::uint32_t GammaValue() const;
};

}  // namespace vantrell
