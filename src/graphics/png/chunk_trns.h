#pragma once
// The transparency chunk: an alpha table for palette images, or the key colour of
// greyscale and RGB images (as 16-bit samples in the table's first bytes).
#include "graphics/png/chunk.h"

namespace vantrell {

class TPngChunktRNS : public TPngTypedChunk<TPngChunktRNS, kChunktRNS> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;

  bool BitTransparency() const { return bitTransparency_; }
  void SetBitTransparency(bool set) { bitTransparency_ = set; }
  std::uint8_t* AlphaTable() { return alphaTable_; }
  const std::uint8_t* AlphaTable() const { return alphaTable_; }

 private:
  bool bitTransparency_ = false;
  std::uint8_t alphaTable_[256] = {};
};

}  // namespace vantrell
