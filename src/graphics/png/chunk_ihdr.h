#pragma once
// The header chunk. It owns the decoded image: the pixel store (in the platform bitmap
// layout, rows bottom-up), its bitmap description with the colour table, and, for colour
// types with alpha, the alpha plane (W x H bytes, top-down, not rounded).
#include <cstdint>
#include <memory>

#include "graphics/png/chunk.h"
#include "graphics/surface.h"
#include "graphics/zeroed_block.h"

namespace vantrell {

struct PngHeaderValues {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t bitDepth = 0;
  std::uint8_t colourType = 0;
  std::uint8_t compressionMethod = 0;
  std::uint8_t filterMethod = 0;
  std::uint8_t interlaceMethod = 0;
};

class TPngChunkIHDR : public TPngTypedChunk<TPngChunkIHDR, kChunkIHDR> {
 public:
  explicit TPngChunkIHDR(TPngPicture& owner);
  ~TPngChunkIHDR() override;
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;

  const PngHeaderValues& Values() const { return values_; }
  void SetValues(const PngHeaderValues& values) { values_ = values; }
  std::uint32_t Width() const { return values_.width; }
  std::uint32_t Height() const { return values_.height; }
  std::uint8_t BitDepth() const { return values_.bitDepth; }
  std::uint8_t ColourType() const { return values_.colourType; }

  // Releases the previous store and makes an empty one (all bytes zero) for the header
  // values; raises EPngOutMemory when it cannot be had.
  void PreparePixelStore();

  bool HasColourTable() const { return hasColourTable_; }
  BitmapDescription& Description() { return description_; }
  const BitmapDescription& Description() const { return description_; }
  std::size_t StoredRowSize() const { return storedRowSize_; }
  unsigned StoredBitsPerPixel() const { return description_.header.bitCount; }
  PixelSurface* Surface() const { return surface_.get(); }
  // Image row y counted from the top.
  std::uint8_t* StoreRow(std::uint32_t y) const { return surface_->Row(static_cast<int>(y)); }
  // Null unless the colour type has an alpha channel.
  std::uint8_t* AlphaPlane() const { return alpha_.Bytes(); }
  std::uint8_t* AlphaRow(std::uint32_t y) const {
    return alpha_.Bytes() ? alpha_.Bytes() + static_cast<std::size_t>(y) * values_.width : nullptr;
  }

 private:
  void CheckValues() const;

  std::unique_ptr<PixelSurface> surface_;
  bool hasColourTable_ = false;
  BitmapDescription description_{};
  std::size_t storedRowSize_ = 0;
  ZeroedBlock alpha_;
  PngHeaderValues values_;
};

}  // namespace vantrell
