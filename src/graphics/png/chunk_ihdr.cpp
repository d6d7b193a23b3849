#include "graphics/png/chunk_ihdr.h"

#include <cstring>
#include <new>

#include "graphics/png/byte_order.h"
#include "graphics/png/picture.h"
#include "graphics/png/pixel_format.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

namespace {

constexpr std::uint32_t kHeaderSize = 13;
constexpr std::uint32_t kLargestSide = 65535;

}  // namespace

TPngChunkIHDR::TPngChunkIHDR(TPngPicture& owner) : TPngTypedChunk(owner) {}

TPngChunkIHDR::~TPngChunkIHDR() = default;

void TPngChunkIHDR::Assign(const TPngChunk& source) {
  const auto* header = dynamic_cast<const TPngChunkIHDR*>(&source);
  if (!header) throw EPngError(kPngChunksNotCompatible);
  values_ = header->values_;
  PreparePixelStore();
  if (surface_ && header->surface_ && surface_->ByteCount() != 0) {
    std::memcpy(surface_->Bits(), header->surface_->Bits(), surface_->ByteCount());
  }
  std::size_t alphaBytes = static_cast<std::size_t>(values_.width) * values_.height;
  if (AlphaPlane() && header->AlphaPlane() && alphaBytes != 0) std::memcpy(AlphaPlane(), header->AlphaPlane(), alphaBytes);
  std::memcpy(description_.colors, header->description_.colors, sizeof description_.colors);
}

bool TPngChunkIHDR::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  ReadData(stream, length);
  if (DataSize() < kHeaderSize) throw EPngInvalidIHDR();
  const std::uint8_t* data = Data();
  values_.width = ReadBigEndian32(data);
  values_.height = ReadBigEndian32(data + 4);
  values_.bitDepth = data[8];
  values_.colourType = data[9];
  values_.compressionMethod = data[10];
  values_.filterMethod = data[11];
  values_.interlaceMethod = data[12];
  if (values_.width > kLargestSide || values_.height > kLargestSide) throw EPngSizeExceeds();
  if (values_.compressionMethod != 0) throw EPngUnknownCompression();
  if (values_.interlaceMethod > 1) throw EPngUnknownInterlace();
  CheckValues();
  Owner().SetInterlaceMethod(values_.interlaceMethod);
  PreparePixelStore();
  return true;
}

// PNG forbids empty images and pixel formats outside its table; refusing them here means
// no pixel store is ever laid out for an image the decoder cannot fill.
void TPngChunkIHDR::CheckValues() const {
  if (values_.width == 0 || values_.height == 0) throw EPngInvalidIHDR();
  if (!IsAllowedPixelFormat(values_.colourType, values_.bitDepth)) throw EPngInvalidIHDR();
}

bool TPngChunkIHDR::SaveToStream(Stream& stream) {
  ResizeData(kHeaderSize);
  std::uint8_t* data = Data();
  WriteBigEndian32(data, values_.width);
  WriteBigEndian32(data + 4, values_.height);
  // Two-bit images are held at four bits, and saved so.
  data[8] = values_.bitDepth == 2 ? 4 : values_.bitDepth;
  data[9] = values_.colourType;
  data[10] = values_.compressionMethod;
  data[11] = values_.filterMethod;
  data[12] = Owner().InterlaceMethod();
  return WriteData(stream);
}

void TPngChunkIHDR::PreparePixelStore() {
  description_ = {};
  surface_.reset();
  alpha_ = {};

  hasColourTable_ = vantrell::HasColourTable(values_.colourType);
  unsigned bitsPerPixel = vantrell::StoredBitsPerPixel(values_.colourType, values_.bitDepth);
  BitmapInfoHeader& info = description_.header;
  info.size = sizeof(BitmapInfoHeader);
  info.width = static_cast<std::int32_t>(values_.width);
  info.height = static_cast<std::int32_t>(values_.height);  // positive: bottom-up
  info.planes = 1;
  info.bitCount = static_cast<std::uint16_t>(bitsPerPixel);
  storedRowSize_ = BitmapStride(values_.width, bitsPerPixel);

  // Both come zeroed from the system, so a huge image with little data touches little; the
  // larger store comes first, so that a refusal comes before anything else is held.
  try {
    surface_ = CreateSurface(description_);
    if (HasAlphaPlane(values_.colourType)) {
      std::uint64_t alphaBytes = static_cast<std::uint64_t>(values_.width) * values_.height;
      alpha_ = ZeroedBlock(static_cast<std::size_t>(alphaBytes));
    }
  } catch (const std::bad_alloc&) {
    surface_.reset();
    throw EPngOutMemory();
  }
  Owner().ReleaseCachedPalette();
}

}  // namespace vantrell
