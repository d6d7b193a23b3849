#pragma once
// The image data chunk. One object stands for all the consecutive IDAT chunks of a file:
// reading decodes them into the header's pixel store, saving writes the store back as
// as many IDAT chunks as it takes. Its own data stays empty.
#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkIDAT : public TPngChunk {
 public:
  explicit TPngChunkIDAT(TPngPicture& owner) : TPngChunk(owner, ClassType()) {}
  static ChunkType ClassType() { return kChunkIDAT; }
  ChunkType ClassChunkType() const override { return ClassType(); }
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;
  std::unique_ptr<TPngChunk> NewOfSameClass(TPngPicture& owner) const override {
    return std::make_unique<TPngChunkIDAT>(owner);
  }
};

}  // namespace vantrell
