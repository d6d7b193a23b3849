#include "graphics/zeroed_block.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace vantrell {

ZeroedBlock::ZeroedBlock(std::size_t bytes, std::size_t alignment) {
  if (bytes == 0) return;
  std::size_t slack = alignment - 1;
  if (bytes > SIZE_MAX - slack) throw std::bad_alloc();
  allocation_ = std::calloc(bytes + slack, 1);
  if (!allocation_) throw std::bad_alloc();
  auto address = reinterpret_cast<std::uintptr_t>(allocation_);
  aligned_ = reinterpret_cast<std::uint8_t*>((address + slack) & ~static_cast<std::uintptr_t>(slack));
}

ZeroedBlock::~ZeroedBlock() { std::free(allocation_); }

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : allocation_(std::exchange(other.allocation_, nullptr)), aligned_(std::exchange(other.aligned_, nullptr)) {}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept {
  std::swap(allocation_, other.allocation_);
  std::swap(aligned_, other.aligned_);
  return *this;
}

}  // namespace vantrell
