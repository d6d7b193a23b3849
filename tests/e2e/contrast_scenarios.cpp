// Scenarios of the system's colours, as a theme sets them: the strips and the list's marks are
// drawn in the colours the system names, read from outside. (Wine never reports a high-contrast
// theme on, nor gives a running program colours changed by another: the window tests cover the
// theme's mapping and the change while the window runs.)
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "e2e/app_paths_registry.h"
#include "e2e/list_marks.h"
#include "e2e/scenarios.h"
#include "e2e/screen_pixels.h"
#include "e2e/wait_for.h"
#include "e2e/window_text.h"

namespace vantrell::e2e {

namespace {

constexpr int kElements[] = {COLOR_GRADIENTINACTIVECAPTION, COLOR_GRAYTEXT, COLOR_WINDOW};
constexpr COLORREF kNewColours[] = {RGB(200, 100, 50), RGB(0, 160, 0), RGB(250, 250, 230)};
constexpr int kCount = static_cast<int>(std::size(kElements));

// The system's colours for as long as it lives, set from outside the program as a theme sets
// them; the ones before come back when it goes.
class SystemColours {
 public:
  SystemColours() {
    for (int i = 0; i < kCount; ++i) before_[i] = GetSysColor(kElements[i]);
    SetSysColors(kCount, kElements, kNewColours);
  }
  ~SystemColours() { SetSysColors(kCount, kElements, before_); }
  SystemColours(const SystemColours&) = delete;
  SystemColours& operator=(const SystemColours&) = delete;

 private:
  COLORREF before_[kCount] = {};
};

// A pixel of the strip inside its bevel, at its top right, where no control is.
bool StripDrawnIn(HWND strip, COLORREF colour) {
  const RECT rect = ClientScreenRectOf(strip);
  const ScreenPixels pixel({rect.right - 5, rect.top + 4, rect.right - 4, rect.top + 5});
  const Rgb at = pixel.At(0, 0);
  return std::abs(at.red - GetRValue(colour)) < 8 && std::abs(at.green - GetGValue(colour)) < 8 &&
         std::abs(at.blue - GetBValue(colour)) < 8;
}

}  // namespace

void TheWindowDrawsInTheSystemsColours(Session& session) {
  SeedString(L"gone.exe", L"", L"C:\\vantrell-e2e-gone\\colours.exe");
  SeedString(L"here.exe", L"", TargetExePath());
  // Set before the program starts: Wine tells a running program that the colours changed, but
  // its GetSysColor keeps giving the ones it read first.
  const SystemColours colours;
  MainWindowView& main = session.Start();
  ASSERT_TRUE(main.WaitForStatus(L"Ready 2 Application Paths Found; 1 entry points to a missing file"));
  EXPECT_TRUE(WaitFor(
      [&] { return StripDrawnIn(main.HeaderStrip(), kNewColours[0]) && StripDrawnIn(main.CommandStrip(), kNewColours[0]); },
      "the strips in the system's colour"));
  EXPECT_TRUE(WaitFor([&] { return CaptionDrawnIn(main, 0, COLOR_GRAYTEXT, COLOR_WINDOWTEXT); },
                      "the missing file's row in the system's grey"));
  EXPECT_TRUE(WaitFor([&] { return CaptionDrawnIn(main, 1, COLOR_WINDOWTEXT, COLOR_GRAYTEXT); },
                      "the present file's row in the system's text colour"));
}

}  // namespace vantrell::e2e
