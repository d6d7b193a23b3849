#pragma once
// The palette chunk. Its colours live in the header's colour table, passed through the
// gamma table in force when the chunk is read.
#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunkPLTE : public TPngTypedChunk<TPngChunkPLTE, kChunkPLTE> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;

  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }

 private:
  int count_ = 0;
};

}  // namespace vantrell
