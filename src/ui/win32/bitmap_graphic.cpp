#include "ui/win32/bitmap_graphic.h"

#include <cstring>
#include <vector>

#include "graphics/win32/dib_surface.h"
#include "platform/exception.h"
#include "ui/win32/key_colour_draw.h"
#include "ui/win32/picture_pixels.h"

namespace vantrell {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

[[noreturn]] void InvalidBitmap() { throw Exception("Bitmap image is not valid"); }

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
         std::uint32_t(bytes[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

// Colour-table entries that follow the bitmap header.
std::uint64_t ColourTableEntries(std::uint16_t bitCount, std::uint32_t clrUsed) {
  if (clrUsed != 0) return clrUsed;
  return bitCount <= 8 ? std::uint64_t(1) << bitCount : 0;
}

// Checks that the description, its colour table and its pixels lie inside the file.
void CheckBitmapFile(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') InvalidBitmap();
  const std::uint32_t pixelOffset = Read32(file, 10);
  const std::uint32_t headerSize = Read32(file, 14);
  if (headerSize < kInfoHeaderSize || headerSize > file.size() - kFileHeaderSize) InvalidBitmap();
  const auto width = std::int32_t(Read32(file, 18));
  const auto height = std::int32_t(Read32(file, 22));
  const std::uint16_t planes = Read16(file, 26);
  const std::uint16_t bitCount = Read16(file, 28);
  const std::uint32_t compression = Read32(file, 30);
  const std::uint32_t imageSize = Read32(file, 34);
  const std::uint32_t clrUsed = Read32(file, 46);
  const bool knownDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                          bitCount == 32;
  if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1 || !knownDepth) InvalidBitmap();

  std::uint64_t tableEnd = kFileHeaderSize + headerSize + 4 * ColourTableEntries(bitCount, clrUsed);
  if (compression == BI_BITFIELDS && headerSize == kInfoHeaderSize) tableEnd += 12;
  std::uint64_t pixelBytes = 0;
  if (compression == BI_RGB || compression == BI_BITFIELDS) {
    const std::uint64_t stride = (std::uint64_t(width) * bitCount + 31) / 32 * 4;
    pixelBytes = stride * std::uint64_t(height < 0 ? -std::int64_t(height) : height);
  } else if ((compression == BI_RLE8 && bitCount == 8) || (compression == BI_RLE4 && bitCount == 4)) {
    if (height < 0) InvalidBitmap();
    pixelBytes = imageSize;
  } else {
    InvalidBitmap();
  }
  if (tableEnd > pixelOffset || pixelOffset > file.size() || pixelBytes > file.size() - pixelOffset) InvalidBitmap();
}

}  // namespace

void TBitmap::LoadFromData(std::span<const std::uint8_t> data) {
  if (data.size() < 4) InvalidBitmap();
  const std::uint32_t length = Read32(data, 0);
  if (length > data.size() - 4) InvalidBitmap();
  LoadFromBitmapFile(data.subspan(4, length));
}

std::unique_ptr<TGraphic> TBitmap::FromFile(std::span<const std::uint8_t> file) const {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->LoadFromBitmapFile(file);
  return bitmap;
}

std::unique_ptr<TGraphic> TBitmap::Resized(int width, int height) const { return ResizedBitmap(width, height, false); }

std::unique_ptr<TBitmap> TBitmap::ResizedBitmap(int width, int height, bool withOpacity) const {
  BgraPixels pixels = ReadBitmapPixels(handle_.Get());
  if (!withOpacity) MakeOpaque(pixels);
  GdiObject<HBITMAP> resized = CreateBitmapOf(ResamplePixels(pixels, width, height));
  if (!resized) throw Exception("Out of system resources");
  auto copy = std::make_unique<TBitmap>();
  copy->SetHandle(std::move(resized));
  copy->transparentColour_ = transparentColour_;
  copy->SetTransparentFlag(TransparentFlag());
  return copy;
}

void TBitmap::LoadFromBitmapFile(std::span<const std::uint8_t> file) {
  CheckBitmapFile(file);
  // The description is handed to GDI from an aligned copy: inside the file it sits at an
  // odd offset.
  const std::uint32_t pixelOffset = Read32(file, 10);
  std::vector<std::uint32_t> info((pixelOffset - kFileHeaderSize + 3) / 4);
  std::memcpy(info.data(), file.data() + kFileHeaderSize, pixelOffset - kFileHeaderSize);
  const auto* description = reinterpret_cast<const BITMAPINFO*>(info.data());
  WindowDc screen(nullptr);
  GdiObject<HBITMAP> bitmap(CreateDIBitmap(screen.Get(), &description->bmiHeader, CBM_INIT,
                                           file.data() + pixelOffset, description, DIB_RGB_COLORS));
  if (!bitmap) throw Exception("Out of system resources");
  SetHandle(std::move(bitmap));
}

void TBitmap::SetHandle(GdiObject<HBITMAP> bitmap) {
  handle_ = std::move(bitmap);
  pixels_ = {};
  BITMAP description{};
  if (handle_ && GetObjectA(handle_.Get(), sizeof description, &description)) {
    width_ = description.bmWidth;
    height_ = description.bmHeight;
  } else {
    width_ = height_ = 0;
  }
}

void TBitmap::SetSize(int width, int height) {
  WindowDc screen(nullptr);
  GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
  if (!bitmap) throw Exception("Out of system resources");
  {
    MemoryDc memory(screen.Get());
    SelectedObject selected(memory.Get(), bitmap.Get());
    PatBlt(memory.Get(), 0, 0, width, height, WHITENESS);
  }
  SetHandle(std::move(bitmap));
}

void TBitmap::Draw(HDC dc, const RECT& rect) {
  if (!handle_) return;
  // Asked before the bitmap is selected here: a bitmap is selected into one context at a time.
  const COLORREF key = Transparent() ? TransparentColor() : 0;
  MemoryDc source(dc);
  SelectedObject selected(source.Get(), handle_.Get());
  if (!Transparent()) {
    StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source.Get(), 0, 0, width_,
               height_, SRCCOPY);
    return;
  }
  // The masked drawing spoils the image it is given: it gets a copy.
  GdiObject<HBITMAP> copy(CreateCompatibleBitmap(dc, width_, height_));
  MemoryDc copyDc(dc);
  SelectedObject copySelected(copyDc.Get(), copy.Get());
  BitBlt(copyDc.Get(), 0, 0, width_, height_, source.Get(), 0, 0, SRCCOPY);
  DrawKeyColoured(dc, rect, copyDc.Get(), width_, height_, key);
}

COLORREF TBitmap::TransparentColor() const {
  if (transparentColour_) return *transparentColour_;
  if (!handle_) return 0;
  WindowDc screen(nullptr);
  MemoryDc memory(screen.Get());
  SelectedObject selected(memory.Get(), handle_.Get());
  return GetPixel(memory.Get(), 0, height_ - 1) & 0xFFFFFF;
}

void TBitmap::SetPixelFormat32() {
  if (!handle_) return;
  BitmapDescription description = RgbDescription(width_, -height_, 32);
  DibSurface section(description);
  if (!section.Handle()) throw Exception("Out of system resources");
  WindowDc screen(nullptr);
  GetDIBits(screen.Get(), handle_.Get(), 0, UINT(height_), section.Bits(), AsBitmapInfo(description), DIB_RGB_COLORS);
  const BgraView pixels = BgraViewOf(section);
  SetHandle(std::move(section).TakeHandle());
  pixels_ = pixels;
}

BgraView TBitmap::Pixels() const {
  GdiFlush();
  return pixels_;
}

void TBitmap::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const {
  format = CF_BITMAP;
  data = handle_ ? CopyImage(handle_.Get(), IMAGE_BITMAP, 0, 0, 0) : nullptr;
  palette = nullptr;
}

void TBitmap::LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE /*palette*/) {
  if (format != CF_BITMAP || !data) throw Exception("Unsupported clipboard format");
  // The clipboard keeps its own bitmap.
  GdiObject<HBITMAP> copy(static_cast<HBITMAP>(CopyImage(data, IMAGE_BITMAP, 0, 0, 0)));
  if (!copy) throw Exception("Out of system resources");
  SetHandle(std::move(copy));
}

void RegisterBitmapPictureClass() {
  PictureFormats& formats = PictureFormats::Instance();
  if (formats.Find("TBitmap")) return;
  formats.Register("bmp", "Bitmaps", "TBitmap", [] { return std::make_unique<TBitmap>(); });
}

}  // namespace vantrell
