#pragma once
// The byte stream a picture is read from and saved to.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace vantrell {

class Stream {
 public:
  virtual ~Stream() = default;

  // Reads up to count bytes; answers how many were read (0 at the end).
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual void Write(const void* buffer, std::size_t count) = 0;
  virtual std::uint64_t Position() const = 0;
  virtual std::uint64_t Size() const = 0;
  // Moves to position, or to the end when position lies beyond it.
  virtual void Seek(std::uint64_t position) = 0;

  std::uint64_t Remaining() const { return Size() - std::min(Position(), Size()); }
  void Skip(std::uint64_t count) { Seek(Position() + std::min(count, Remaining())); }
};

}  // namespace vantrell
