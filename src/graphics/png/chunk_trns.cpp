#include "graphics/png/chunk_trns.h"

#include <cstring>

#include "graphics/png/chunk_ihdr.h"
#include "graphics/png/pixel_format.h"
#include "graphics/png/png_errors.h"

namespace vantrell {

namespace {

constexpr std::uint32_t kTableSize = 256;

}  // namespace

void TPngChunktRNS::Assign(const TPngChunk& source) {
  if (const auto* trns = dynamic_cast<const TPngChunktRNS*>(&source)) {
    std::memcpy(alphaTable_, trns->alphaTable_, sizeof alphaTable_);
    bitTransparency_ = trns->bitTransparency_;
  }
  CopyChunk(source);
}

bool TPngChunktRNS::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  ReadData(stream, length);
  if (DataSize() > kTableSize) throw EPngInvalidPalette();
  std::memset(alphaTable_, 255, sizeof alphaTable_);
  std::memcpy(alphaTable_, Data(), DataSize());
  switch (OwnerHeader().ColourType()) {
    case kGreyscale:
    case kRgb: bitTransparency_ = true; break;
    case kPalette: {
      // One see-through entry makes a key colour; more need per-pixel blending.
      std::uint32_t translucent = 0;
      for (std::uint32_t i = 0; i < DataSize(); ++i) translucent += alphaTable_[i] != 255 ? 1 : 0;
      bitTransparency_ = translucent == 1;
      break;
    }
    default: bitTransparency_ = false; break;
  }
  return true;
}

bool TPngChunktRNS::SaveToStream(Stream& stream) {
  if (DataSize() <= kTableSize) std::memcpy(Data(), alphaTable_, DataSize());
  return WriteData(stream);
}

}  // namespace vantrell
