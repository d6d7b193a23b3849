// Zeroed blocks: every byte zero, the start on the asked alignment, ownership that moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "graphics/surface_memory.h"
#include "graphics/zeroed_block.h"

namespace vantrell {
namespace {

TEST(ZeroedBlock, EveryByteIsZeroFromAnAlignedStart) {
  struct Case {
    std::size_t bytes;
    std::size_t alignment;
  } cases[] = {{1, 1}, {3, 16}, {100, 64}, {4096, 64}, {1 << 20, 4096}};
  for (const Case& c : cases) {
    ZeroedBlock block(c.bytes, c.alignment);
    ASSERT_NE(block.Bytes(), nullptr) << c.bytes;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.Bytes()) % c.alignment, 0u) << c.bytes << " at " << c.alignment;
    EXPECT_TRUE(std::all_of(block.Bytes(), block.Bytes() + c.bytes, [](std::uint8_t b) { return b == 0; }))
        << c.bytes;
    block.Bytes()[c.bytes - 1] = 1;  // the whole length is ours to write
  }
}

TEST(ZeroedBlock, EmptyOrUnaddressableBlocks) {
  EXPECT_EQ(ZeroedBlock(0).Bytes(), nullptr);
  EXPECT_THROW(ZeroedBlock(SIZE_MAX - 8, 64), std::bad_alloc);
}

TEST(ZeroedBlock, MovingHandsTheBytesOver) {
  ZeroedBlock first(32);
  std::uint8_t* bytes = first.Bytes();
  ZeroedBlock second(std::move(first));
  EXPECT_EQ(second.Bytes(), bytes);
  EXPECT_EQ(first.Bytes(), nullptr);
  first = ZeroedBlock(8);
  first = std::move(second);
  EXPECT_EQ(first.Bytes(), bytes);
}

TEST(MemorySurface, RowsAreZeroAndAlignedForVectorStores) {
  BitmapInfoHeader header;
  header.width = 33;
  header.height = 5;
  header.bitCount = 24;
  MemorySurface surface(header);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(surface.Bits()) % 64, 0u);
  EXPECT_EQ(surface.Stride(), 100u);
  EXPECT_TRUE(std::all_of(surface.Bits(), surface.Bits() + surface.ByteCount(), [](std::uint8_t b) { return b == 0; }));
}

}  // namespace
}  // namespace vantrell
