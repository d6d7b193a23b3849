#include "e2e/screen_pixels.h"

#include <algorithm>

namespace vantrell::e2e {

ScreenPixels::ScreenPixels(const RECT& screenRect)
    : width_(screenRect.right - screenRect.left),
      height_(screenRect.bottom - screenRect.top),
      pixels_(static_cast<size_t>(width_) * height_) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width_, height_, screen, screenRect.left, screenRect.top, SRCCOPY);
  GdiFlush();
  std::copy_n(static_cast<const std::uint32_t*>(bits), pixels_.size(), pixels_.begin());
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

Rgb ScreenPixels::At(int x, int y) const {
  const std::uint32_t pixel = pixels_[static_cast<size_t>(y) * width_ + x];
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

std::vector<ScreenPixels::Run> ScreenPixels::ColumnRuns(const std::function<bool(Rgb)>& matches) const {
  std::vector<Run> runs;
  bool inRun = false;
  long long rowSum = 0, rowCount = 0;
  for (int x = 0; x <= width_; ++x) {
    bool hit = false;
    for (int y = 0; x < width_ && y < height_; ++y) {
      if (matches(At(x, y))) {
        hit = true;
        rowSum += y;
        ++rowCount;
      }
    }
    if (hit && !inRun) runs.push_back({x, x, 0});
    if (!hit && inRun) {
      runs.back().right = x;
      runs.back().centreY = static_cast<int>(rowSum / rowCount);
      rowSum = rowCount = 0;
    }
    inRun = hit;
  }
  return runs;
}

}  // namespace vantrell::e2e
