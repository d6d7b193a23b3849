#include "e2e/screen_pixels.h"

#include <algorithm>

#include "graphics/win32/gdi.h"

namespace vantrell::e2e {

ScreenPixels::ScreenPixels(const RECT& screenRect)
    : width_(screenRect.right - screenRect.left),
      height_(screenRect.bottom - screenRect.top),
      pixels_(static_cast<size_t>(width_) * height_) {
  const WindowDc screen(nullptr);
  const MemoryDc memory(screen.Get());
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const GdiObject<HBITMAP> bitmap(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const SelectedObject selected(memory.Get(), bitmap.Get());
  BitBlt(memory.Get(), 0, 0, width_, height_, screen.Get(), screenRect.left, screenRect.top, SRCCOPY);
  GdiFlush();
  std::copy_n(static_cast<const std::uint32_t*>(bits), pixels_.size(), pixels_.begin());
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
