#pragma once
// A read-only stream over bytes that someone else holds, so that a decode measured alone
// does not first copy the file.
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "graphics/png/stream.h"
#include "png_writer.h"

namespace vantrell::bench {

class BorrowedStream : public Stream {
 public:
  explicit BorrowedStream(const Bytes& bytes) : bytes_(bytes) {}

  std::size_t Read(void* buffer, std::size_t count) override {
    std::size_t n = std::min(count, bytes_.size() - position_);
    if (n != 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return n;
  }
  void Write(const void*, std::size_t) override { throw std::logic_error("read-only stream"); }
  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return bytes_.size(); }
  void Seek(std::uint64_t position) override { position_ = std::min<std::size_t>(position, bytes_.size()); }

 private:
  const Bytes& bytes_;
  std::size_t position_ = 0;
};

}  // namespace vantrell::bench
