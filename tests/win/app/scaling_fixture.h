#pragma once
// The windows at the screen scale of the test's Wine session (each scale runs in a session of
// its own, LogPixels set before Wine started): the expected numbers are the designed ones
// scaled by the dpi the session was started with.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ui/dpi_scaling.h"
#include "ui/geometry.h"
#include "ui/win32/font.h"
#include "win/support/gui_test.h"

namespace vantrell::test {

// The dpi the session was started with (VANTRELL_DPI), 96 when none was set.
inline int SessionDpi() {
  const char* dpi = std::getenv("VANTRELL_DPI");
  return dpi && *dpi ? std::atoi(dpi) : kDesignDpi;
}

inline int Scaled(int designValue) { return ScaleToDpi(designValue, SessionDpi()); }
inline Bounds Scaled(const Bounds& designBounds) { return ScaleBounds(designBounds, SessionDpi()); }

// The character height of a GDI font as it was made (negative: without the internal leading).
inline int FontHeight(HFONT font) {
  LOGFONTA logFont{};
  GetObjectA(font, sizeof logFont, &logFont);
  return logFont.lfHeight;
}

// `inner` lies wholly inside a parent's client area of that size.
inline bool InsideClient(const Bounds& inner, int width, int height) {
  return inner.left >= 0 && inner.top >= 0 && inner.Right() <= width && inner.Bottom() <= height;
}

}  // namespace vantrell::test
