#pragma once
// The palette chunk. Its colours live in the header's colour table, passed through the
// gamma table in force when the chunk is read.
#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkPLTE : public TPngChunk {
 public:
  explicit TPngChunkPLTE(TPngPicture& owner) : TPngChunk(owner, ClassType()) {}
  static ChunkType ClassType() { return kChunkPLTE; }
  ChunkType ClassChunkType() const override { return ClassType(); }
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;
  std::unique_ptr<TPngChunk> NewOfSameClass(TPngPicture& owner) const override {
    return std::make_unique<TPngChunkPLTE>(owner);
  }

  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }

 private:
  int count_ = 0;
};

}  // namespace vantrell
