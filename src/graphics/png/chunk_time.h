#pragma once
// The last-modification time chunk.
#include "graphics/png/chunk.h"

namespace vantrell {

struct PngTime {
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint8_t second = 0;
};

class TPngChunktIME : public TPngTypedChunk<TPngChunktIME, kChunktIME> {
 public:
  using TPngTypedChunk::TPngTypedChunk;
  void Assign(const TPngChunk& source) override;
  bool LoadFromStream(Stream& stream, const ChunkType& type, std::uint32_t length) override;
  bool SaveToStream(Stream& stream) override;

  const PngTime& Time() const { return time_; }
  void SetTime(const PngTime& time) { time_ = time; }

 private:
  PngTime time_;
};

}  // namespace vantrell
