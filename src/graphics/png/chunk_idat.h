#pragma once
// The image data chunk. One object stands for all the consecutive IDAT chunks of a file:
// reading decodes them into the header's pixel store, saving writes the store back as
// as many IDAT chunks as it takes. Its own data stays empty.
#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkIDAT : public TPngTypedChunk<TPngChunkIDAT, kChunkIDAT> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;
};

}  // namespace vantrell
