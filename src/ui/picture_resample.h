#pragma once
// Resizing a picture's pixels once, for a screen whose scale no drawing was made for.
#include <cstdint>
#include <vector>

namespace vantrell {

// 32-bit pixels in bitmap byte order (blue, green, red, alpha), straight alpha, top row first.
struct BgraPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // width * height * 4

  bool operator==(const BgraPixels&) const = default;
};

// The picture at width x height by area averaging: each new pixel is the mean of the part of
// the picture it covers, weighted by opacity so that see-through pixels lend it no colour.
BgraPixels ResamplePixels(const BgraPixels& from, int width, int height);

// A sheet of `columns` x `rows` equal cells (state images side by side, their masks below)
// resized cell by cell to cellWidth x cellHeight, so that no cell bleeds into its neighbour.
// Pixels right of or below the last whole cell are dropped.
BgraPixels ResampleCells(const BgraPixels& from, int columns, int rows, int cellWidth, int cellHeight);

// A sheet of `columns` images side by side on a key colour (blue, green, red), which marks the
// pixels that let the background through: each image resized to cellWidth x cellHeight, its
// new pixels that are mostly see-through taking the key colour. The result is opaque.
BgraPixels ResampleKeyedCells(const BgraPixels& from, int columns, const std::uint8_t (&key)[3], int cellWidth,
                              int cellHeight);

}  // namespace vantrell
