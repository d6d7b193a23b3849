#pragma once
// The gamma chunk: rebuilds the picture's gamma tables when read. The value stays in the
// data as a big-endian number.
#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkgAMA : public TPngChunk {
 public:
  explicit TPngChunkgAMA(TPngPicture& owner) : TPngChunk(owner, ClassType()) {}
  static ChunkType ClassType() { return kChunkgAMA; }
  ChunkType ClassChunkType() const override { return ClassType(); }
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  std::unique_ptr<TPngChunk> NewOfSameClass(TPngPicture& owner) const override {
    return std::make_unique<TPngChunkgAMA>(owner);
  }

  std::uint32_t GammaValue() const;
};

}  // namespace vantrell
