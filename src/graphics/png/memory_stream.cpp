#include "graphics/png/memory_stream.h"

#include <cstring>

namespace vantrell {

MemoryStream::MemoryStream(const void* bytes, std::size_t count)
    : bytes_(static_cast<const std::uint8_t*>(bytes), static_cast<const std::uint8_t*>(bytes) + count) {}

std::size_t MemoryStream::Read(void* buffer, std::size_t count) {
  std::size_t available = bytes_.size() - position_;
  if (count > available) count = available;
  if (count != 0) std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  return count;
}

void MemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return;
  if (bytes_.size() < position_ + count) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
}

void MemoryStream::Seek(std::uint64_t position) {
  position_ = position < bytes_.size() ? static_cast<std::size_t>(position) : bytes_.size();
}

}  // namespace vantrell
