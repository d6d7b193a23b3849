#include "ui/picture_resample.h"

#include <algorithm>
#include <cmath>

namespace vantrell {

namespace {

// A cell of a sheet: where it starts and how large it is.
struct Cell {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// How much of source pixel `index` the target pixel spanning [from, to) covers.
double Overlap(int index, double from, double to) {
  return std::max(0.0, std::min(to, index + 1.0) - std::max(from, double(index)));
}

std::uint8_t ToByte(double value) { return std::uint8_t(std::clamp(std::lround(value), 0L, 255L)); }

void ResampleCell(const BgraPixels& from, Cell source, BgraPixels& to, Cell target) {
  const double scaleX = double(source.width) / target.width;
  const double scaleY = double(source.height) / target.height;
  for (int y = 0; y < target.height; ++y) {
    const double top = y * scaleY, bottom = (y + 1) * scaleY;
    for (int x = 0; x < target.width; ++x) {
      const double left = x * scaleX, right = (x + 1) * scaleX;
      double area = 0, alpha = 0, colour[3] = {0, 0, 0};
      for (int sy = int(top); sy < source.height && sy < bottom; ++sy) {
        const double rowWeight = Overlap(sy, top, bottom);
        for (int sx = int(left); sx < source.width && sx < right; ++sx) {
          const double weight = rowWeight * Overlap(sx, left, right);
          const std::uint8_t* p =
              &from.bytes[(std::size_t(source.top + sy) * from.width + source.left + sx) * 4];
          area += weight;
          alpha += weight * p[3];
          for (int c = 0; c < 3; ++c) colour[c] += weight * p[3] * p[c];
        }
      }
      std::uint8_t* q = &to.bytes[(std::size_t(target.top + y) * to.width + target.left + x) * 4];
      for (int c = 0; c < 3; ++c) q[c] = alpha > 0 ? ToByte(colour[c] / alpha) : 0;
      q[3] = area > 0 ? ToByte(alpha / area) : 0;
    }
  }
}

}  // namespace

BgraPixels ResamplePixels(const BgraPixels& from, int width, int height) {
  return ResampleCells(from, 1, 1, width, height);
}

BgraPixels ResampleCells(const BgraPixels& from, int columns, int rows, int cellWidth, int cellHeight) {
  BgraPixels to{columns * cellWidth, rows * cellHeight, {}};
  to.bytes.assign(std::size_t(to.width) * to.height * 4, 0);
  const int sourceWidth = from.width / columns, sourceHeight = from.height / rows;
  if (sourceWidth < 1 || sourceHeight < 1 || cellWidth < 1 || cellHeight < 1) return to;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      ResampleCell(from, {column * sourceWidth, row * sourceHeight, sourceWidth, sourceHeight}, to,
                   {column * cellWidth, row * cellHeight, cellWidth, cellHeight});
    }
  }
  return to;
}

BgraPixels ResampleKeyedCells(const BgraPixels& from, int columns, const std::uint8_t (&key)[3], int cellWidth,
                              int cellHeight) {
  BgraPixels see = from;
  for (std::size_t at = 0; at < see.bytes.size(); at += 4) {
    const bool keyed = std::equal(key, key + 3, &see.bytes[at]);
    see.bytes[at + 3] = keyed ? 0 : 255;
  }
  BgraPixels to = ResampleCells(see, columns, 1, cellWidth, cellHeight);
  for (std::size_t at = 0; at < to.bytes.size(); at += 4) {
    if (to.bytes[at + 3] < 128) std::copy(key, key + 3, &to.bytes[at]);
    to.bytes[at + 3] = 255;
  }
  return to;
}

}  // namespace vantrell
