#pragma once
// A pixel surface: rows of pixels in the platform's device-independent bitmap layout
// (rows rounded up to 4 bytes, bottom-up when the description's height is positive).
// On the host it is a plain aligned buffer; on Win32 a DIB section, with the same bytes,
// so that the pixels can be handed to GDI unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "graphics/bgra_view.h"

namespace vantrell {

// The 40-byte bitmap header, field for field as the platform lays it out.
struct BitmapInfoHeader {
  std::uint32_t size = 40;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: bottom-up rows; negative: top-down
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;  // 0: uncompressed RGB
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t clrUsed = 0;
  std::uint32_t clrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

struct RgbQuad {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t reserved = 0;
};
static_assert(sizeof(RgbQuad) == 4);

// The header followed by a 256-entry colour table: the layout of the platform's BITMAPINFO.
struct BitmapDescription {
  BitmapInfoHeader header;
  RgbQuad colors[256];
};
static_assert(sizeof(BitmapDescription) == 40 + 256 * 4);

// Uncompressed pixels of `bitCount` bits (24: blue, green, red; 32: a fourth byte too) without a
// colour table; a negative height describes top-down rows.
BitmapDescription RgbDescription(int width, int height, unsigned bitCount);

// Bytes of one stored row: bits per pixel times width, rounded up to 4 bytes.
std::size_t BitmapStride(std::uint32_t width, unsigned bitsPerPixel);

class PixelSurface {
 public:
  virtual ~PixelSurface() = default;
  PixelSurface(const PixelSurface&) = delete;
  PixelSurface& operator=(const PixelSurface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }  // always the absolute height
  int BitsPerPixel() const { return bitsPerPixel_; }
  std::size_t Stride() const { return stride_; }
  std::size_t ByteCount() const { return stride_ * static_cast<std::size_t>(height_); }
  // Null when the surface has no bytes (zero width or height).
  std::uint8_t* Bits() { return bits_; }
  const std::uint8_t* Bits() const { return bits_; }
  bool BottomUp() const { return bottomUp_; }

  // Image row y, counted from the top whatever the stored row order.
  std::uint8_t* Row(int y) { return bits_ + RowOffset(y); }
  const std::uint8_t* Row(int y) const { return bits_ + RowOffset(y); }

 protected:
  explicit PixelSurface(const BitmapInfoHeader& header);
  // The total byte count the description asks for; throws std::bad_alloc when it cannot be
  // addressed.
  std::size_t RequiredBytes() const;
  void SetBits(std::uint8_t* bits) { bits_ = bits; }

 private:
  std::size_t RowOffset(int y) const {
    std::size_t row = bottomUp_ ? static_cast<std::size_t>(height_ - 1 - y) : static_cast<std::size_t>(y);
    return row * stride_;
  }

  int width_;
  int height_;
  int bitsPerPixel_;
  bool bottomUp_;
  std::size_t stride_;
  std::uint8_t* bits_ = nullptr;
};

// The pixels of a 32-bit surface, top row first whatever the stored row order; an empty view for
// a surface without pixels.
BgraView BgraViewOf(PixelSurface& surface);

// Makes a zeroed surface for the description; throws std::bad_alloc when the memory cannot
// be had. Uses the installed factory (plain memory unless the platform installs its own).
std::unique_ptr<PixelSurface> CreateSurface(const BitmapDescription& description);

using SurfaceFactory = std::unique_ptr<PixelSurface> (*)(const BitmapDescription& description);

// Makes CreateSurface use `factory` (null: plain memory) for as long as it lives; the factory
// installed before comes back when it goes.
class SurfaceFactoryScope {
 public:
  explicit SurfaceFactoryScope(SurfaceFactory factory);
  ~SurfaceFactoryScope();
  SurfaceFactoryScope(const SurfaceFactoryScope&) = delete;
  SurfaceFactoryScope& operator=(const SurfaceFactoryScope&) = delete;

 private:
  SurfaceFactory previous_;
};

}  // namespace vantrell
