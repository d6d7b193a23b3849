#include "graphics/png/chunk_time.h"

#include "graphics/png/byte_order.h"

namespace vantrell {

void TPngChunktIME::Assign(const TPngChunk& source) {
  CopyChunk(source);
  // Saving writes the fields, so a copy must carry them or it would save a zero time.
  if (const auto* time = dynamic_cast<const TPngChunktIME*>(&source)) time_ = time->time_;
}

bool TPngChunktIME::LoadFromStream(Stream& stream, const ChunkType&, std::uint32_t length) {
  ReadData(stream, length);
  if (DataSize() == 7) {
    const std::uint8_t* data = Data();
    time_ = {ReadBigEndian16(data), data[2], data[3], data[4], data[5], data[6]};
  }
  return true;
}

bool TPngChunktIME::SaveToStream(Stream& stream) {
  ResizeData(7);
  std::uint8_t* data = Data();
  WriteBigEndian16(data, time_.year);
  data[2] = time_.month;
  data[3] = time_.day;
  data[4] = time_.hour;
  data[5] = time_.minute;
  data[6] = time_.second;
  return WriteData(stream);
}

}  // namespace vantrell
