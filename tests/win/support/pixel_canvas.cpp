#include "win/support/pixel_canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vantrell::test {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, COLORREF fill)
    : width_(width), height_(height), section_(RgbDescription(width, -height, 32)), dc_(nullptr) {
  if (!dc_ || !section_.Handle()) throw std::runtime_error("no canvas");
  bits_ = reinterpret_cast<std::uint32_t*>(section_.Bits());
  selected_ = SelectedObject(dc_.Get(), section_.Handle());
  Fill(fill);
}

void PixelCanvas::Fill(COLORREF colour) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) SetPixelAt(x, y, colour);
  }
}

COLORREF PixelCanvas::Pixel(int x, int y) const {
  GdiFlush();
  std::uint32_t bgr = bits_[std::size_t(y) * width_ + x];
  return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

void PixelCanvas::SetPixelAt(int x, int y, COLORREF colour) {
  GdiFlush();
  bits_[std::size_t(y) * width_ + x] = std::uint32_t(GetRValue(colour)) << 16 |
                                       std::uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
}

void PixelCanvas::CopyFromWindow(HWND window) {
  UpdateWindow(window);
  WindowDc screen(window);
  BitBlt(dc_.Get(), 0, 0, width_, height_, screen.Get(), 0, 0, SRCCOPY);
}

int PixelCanvas::Count(const RECT& area, const std::function<bool(COLORREF)>& test) const {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += test(Pixel(x, y)) ? 1 : 0;
  }
  return count;
}

std::vector<std::uint8_t> BitmapFile(int width, int height, const std::function<COLORREF(int, int)>& colour) {
  const int stride = (width * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> file{'B', 'M'};
  Put32(file, std::uint32_t(54 + stride * height));
  Put32(file, 0);
  Put32(file, 54);
  Put32(file, 40);
  Put32(file, std::uint32_t(width));
  Put32(file, std::uint32_t(height));
  Put16(file, 1);
  Put16(file, 24);
  for (int i = 0; i < 6; ++i) Put32(file, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      COLORREF c = colour(x, y);
      file.insert(file.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
    }
    file.resize(file.size() + std::size_t(stride - width * 3), 0);
  }
  return file;
}

std::vector<std::uint8_t> PictureData(const std::string& className, const std::vector<std::uint8_t>& own) {
  std::vector<std::uint8_t> data(1 + className.size());
  data[0] = std::uint8_t(className.size());
  std::copy(className.begin(), className.end(), data.begin() + 1);
  data.insert(data.end(), own.begin(), own.end());
  return data;
}

std::vector<std::uint8_t> WithLength(const std::vector<std::uint8_t>& file) {
  std::vector<std::uint8_t> data(4 + file.size());
  for (int i = 0; i < 4; ++i) data[std::size_t(i)] = std::uint8_t(file.size() >> (8 * i));
  std::copy(file.begin(), file.end(), data.begin() + 4);
  return data;
}

std::string HexBlock(const std::vector<std::uint8_t>& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text = "{";
  for (std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text + "}";
}

}  // namespace vantrell::test
