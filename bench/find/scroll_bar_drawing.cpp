#include "scroll_bar_drawing.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "support/import_patch.h"

namespace vantrell::bench {

namespace {

using Clock = std::chrono::steady_clock;
using SetScrollInfoFunction = int(WINAPI*)(HWND, int, LPCSCROLLINFO, BOOL);

SetScrollInfoFunction gSetScrollInfo = nullptr;
double gDrawnMs = 0;
std::unique_ptr<ImportPatch> gPatch;

double MsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// As the system decides: a scroll bar whose page takes in its whole range is hidden.
bool Shown(const SCROLLINFO& info) {
  return info.nMin < info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}

SCROLLINFO Applied(SCROLLINFO before, const SCROLLINFO& change) {
  if (change.fMask & SIF_RANGE) {
    before.nMin = change.nMin;
    before.nMax = change.nMax;
  }
  if (change.fMask & SIF_PAGE) before.nPage = change.nPage;
  if (change.fMask & SIF_POS) before.nPos = change.nPos;
  return before;
}

int WINAPI TimedSetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
  SCROLLINFO before{};
  before.cbSize = sizeof before;
  before.fMask = SIF_ALL;
  // A call that shows or hides the bar changes the window's frame and size as well: not split,
  // all of it stays with the caller.
  if (!redraw || !info || !GetScrollInfo(window, bar, &before) || Shown(before) != Shown(Applied(before, *info))) {
    return gSetScrollInfo(window, bar, info, redraw);
  }
  // The same change without drawing, taken back, then made as asked: the difference between
  // the two is the drawing. The extra calls stay with the caller, whose time they lengthen.
  const auto undrawnStart = Clock::now();
  gSetScrollInfo(window, bar, info, FALSE);
  const double undrawnMs = MsBetween(undrawnStart, Clock::now());
  gSetScrollInfo(window, bar, &before, FALSE);
  const auto drawnStart = Clock::now();
  const int result = gSetScrollInfo(window, bar, info, TRUE);
  gDrawnMs += std::max(MsBetween(drawnStart, Clock::now()) - undrawnMs, 0.0);
  return result;
}

}  // namespace

ScrollBarDrawingTimer::ScrollBarDrawingTimer(HWND list) {
  gSetScrollInfo = reinterpret_cast<SetScrollInfoFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetScrollInfo")));
  const auto listProcedure = reinterpret_cast<const void*>(GetClassLongPtrW(list, GCLP_WNDPROC));
  gPatch = std::make_unique<ImportPatch>(ModuleOf(listProcedure), reinterpret_cast<const void*>(gSetScrollInfo),
                                         reinterpret_cast<const void*>(&TimedSetScrollInfo));
}

ScrollBarDrawingTimer::~ScrollBarDrawingTimer() { gPatch.reset(); }

bool ScrollBarDrawingTimer::Active() const { return gPatch && gPatch->Patched(); }

double ScrollBarDrawingTimer::DrawnMs() { return gDrawnMs; }

}  // namespace vantrell::bench
