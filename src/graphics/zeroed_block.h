#pragma once
// A block of zero bytes taken from the system already zeroed (calloc), not filled by us:
// pages never written cost nothing, so an image that declares a huge size but carries
// little data touches only the rows it really has.
#include <cstddef>
#include <cstdint>

namespace vantrell {

class ZeroedBlock {
 public:
  ZeroedBlock() = default;
  // Throws std::bad_alloc when the memory cannot be had. The alignment is a power of two.
  explicit ZeroedBlock(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
  ~ZeroedBlock();
  ZeroedBlock(ZeroedBlock&& other) noexcept;
  ZeroedBlock& operator=(ZeroedBlock&& other) noexcept;
  ZeroedBlock(const ZeroedBlock&) = delete;
  ZeroedBlock& operator=(const ZeroedBlock&) = delete;

  // Null for an empty block.
  std::uint8_t* Bytes() const { return aligned_; }

 private:
  void* allocation_ = nullptr;
  std::uint8_t* aligned_ = nullptr;
};

}  // namespace vantrell
