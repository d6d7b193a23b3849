#include "graphics/effect_label_shadow.h"

#include <algorithm>
#include <stdexcept>

namespace vantrell {
namespace {

constexpr int kBlue = 0, kGreen = 1, kRed = 2, kBytesPerPixel = 4;

void RequireSameSize(const BgraView& work, const ShadowBlur& blur) {
  if (work.width != blur.Width() || work.height != blur.Height()) {
    throw std::invalid_argument("work bitmap and shadow blur differ in size");
  }
}

// Runs `blend(pixel, a)` for every pixel of the work bitmap with its shadow opacity.
template <typename Blend>
void ForEachPixel(const BgraView& work, const ShadowBlur& blur, Blend blend) {
  RequireSameSize(work, blur);
  for (int y = 0; y < work.height; ++y) {
    std::uint8_t* px = work.Row(y);
    for (int x = 0; x < work.width; ++x, px += kBytesPerPixel) blend(px, unsigned(blur.Alpha(x, y)));
  }
}

}  // namespace

void ShadowBlur::Build(const BgraView& mask, int passes) {
  width_ = std::max(0, mask.width);
  height_ = std::max(0, mask.height);
  const int gridWidth = width_ + 2;
  const std::size_t cellCount = std::size_t(gridWidth) * (height_ + 2);
  if (cells_.size() < cellCount) cells_.resize(cellCount);
  std::fill_n(cells_.begin(), cellCount, std::uint8_t(0));

  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height_; ++y) {
      const std::uint8_t* px = mask.Row(y);
      std::uint8_t* cell = &cells_[std::size_t(y + 1) * gridWidth + 1];
      for (int x = 0; x < width_; ++x, px += kBytesPerPixel) {
        if (px[kBlue] != 0) cell[x] = 255;
      }
    }
    for (int y = 1; y <= height_; ++y) {
      std::uint8_t* row = &cells_[std::size_t(y) * gridWidth];
      const std::uint8_t* above = row - gridWidth;
      const std::uint8_t* below = row + gridWidth;
      for (int x = 1; x <= width_; ++x) {
        row[x] = std::uint8_t((unsigned(above[x]) + below[x] + row[x - 1] + row[x + 1]) >> 2);
      }
    }
  }
}

void CompositeOverBackground(const BgraView& work, const ShadowBlur& blur, Rgb8 shadow) {
  const unsigned sb = shadow.b, sg = shadow.g, sr = shadow.r;
  ForEachPixel(work, blur, [=](std::uint8_t* px, unsigned a) {
    const unsigned keep = 255 - a;
    px[kBlue] = std::uint8_t((px[kBlue] * keep + sb * a) >> 8);
    px[kGreen] = std::uint8_t((px[kGreen] * keep + sg * a) >> 8);
    px[kRed] = std::uint8_t((px[kRed] * keep + sr * a) >> 8);
  });
}

void CompositeOverColour(const BgraView& work, const ShadowBlur& blur, Rgb8 shadow, Rgb8 label) {
  ForEachPixel(work, blur, [=](std::uint8_t* px, unsigned a) {
    const unsigned keep = 255 - a;
    px[kBlue] = std::uint8_t((shadow.b * a + label.b * keep) >> 8);
    px[kGreen] = std::uint8_t((shadow.g * a + label.g * keep) >> 8);
    px[kRed] = std::uint8_t((shadow.r * a + label.r * keep) >> 8);
  });
}

}  // namespace vantrell
