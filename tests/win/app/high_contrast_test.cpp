// The main window under a high-contrast theme: the panels, the title, the captions and the list
// take the theme's colours, the title casts no shadow, and all of it follows the theme going on
// and off without a restart. Wine answers SPI_GETHIGHCONTRAST but never turns it on, so the
// tests stand in for that one answer; the colours themselves are the system's, set through
// SetSysColors as a theme sets them, and read back from the screen.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/win32/system_file_lookup.h"
#include "controls/win32/tv_edit.h"
#include "platform/win32/system_function.h"
#include "platform/win32/user_functions.h"
#include "win/support/gui_test.h"
#include "win/support/main_window_fixture.h"
#include "win/support/pixel_canvas.h"
#include "win/support/pump_until.h"
#include "win/support/registry_seed.h"

namespace vantrell {
namespace {

// A colour set no designed colour matches, so each pixel tells which colour drew it.
constexpr int kElements[] = {COLOR_WINDOW,        COLOR_WINDOWTEXT,    COLOR_BTNFACE,
                             COLOR_BTNTEXT,       COLOR_HIGHLIGHT,     COLOR_HIGHLIGHTTEXT,
                             COLOR_GRAYTEXT,      COLOR_GRADIENTINACTIVECAPTION};
constexpr COLORREF kThemeColours[] = {RGB(16, 16, 48),  RGB(255, 255, 0), RGB(48, 0, 48),  RGB(255, 255, 0),
                                      RGB(0, 128, 255), RGB(0, 0, 0),     RGB(0, 255, 0),  RGB(200, 100, 50)};
constexpr int kColourCount = static_cast<int>(std::size(kElements));

BOOL WINAPI HighContrastOn(UINT action, UINT size, void* value, UINT flags) {
  if (action != SPI_GETHIGHCONTRAST) return ::SystemParametersInfoW(action, size, value, flags);
  auto* state = static_cast<HIGHCONTRASTW*>(value);
  state->dwFlags = HCF_HIGHCONTRASTON | HCF_AVAILABLE;
  state->lpszDefaultScheme = nullptr;
  return TRUE;
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(test::Red(a) - test::Red(b)) < 8 && std::abs(test::Green(a) - test::Green(b)) < 8 &&
         std::abs(test::Blue(a) - test::Blue(b)) < 8;
}

int Brightness(COLORREF c) { return test::Red(c) + test::Green(c) + test::Blue(c); }

// A window's client area as it is on the screen now.
class Screen {
 public:
  explicit Screen(HWND window) : canvas_(Width(window), Height(window), RGB(0, 0, 0)) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    canvas_.CopyFromWindow(window);
  }
  COLORREF At(int x, int y) const { return canvas_.Pixel(x, y); }
  int CountNear(const RECT& area, COLORREF colour) const {
    return canvas_.Count(area, [colour](COLORREF pixel) { return Near(pixel, colour); });
  }
  // Pixels clearly darker than `fill`: a shadow on it, never antialiasing towards lighter text.
  int CountDarkerThan(const RECT& area, COLORREF fill) const {
    return canvas_.Count(area, [fill](COLORREF pixel) { return Brightness(pixel) < Brightness(fill) - 30; });
  }

 private:
  static int Width(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client.right;
  }
  static int Height(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client.bottom;
  }
  test::PixelCanvas canvas_;
};

RECT RectOf(const Bounds& b) { return {b.left, b.top, b.Right(), b.Bottom()}; }

class HighContrastTest : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    for (int i = 0; i < kColourCount; ++i) designed_[i] = GetSysColor(kElements[i]);
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    test::SeedString("a present.exe", "", std::filesystem::path(self).string());
    test::SeedString("b gone.exe", "", "C:\\vantrell-high-contrast-gone\\gone.exe");
    Open(SystemFileLookup());
    ASSERT_TRUE(test::PumpUntil([&] { return Status().find("missing file") != std::string::npos; },
                                "the missing file's count in the status"));
  }
  void TearDown() override {
    theme_.reset();
    SetColours(designed_);
    form_.reset();
    MainWindowFixture::TearDown();
  }

  // The system's colours as a theme sets them: SetSysColors tells every window, as the system does.
  static void SetColours(const COLORREF* colours) { SetSysColors(kColourCount, kElements, colours); }

  // A high-contrast theme goes on: its answer, its colours, and the system's word that the
  // setting changed.
  void ThemeOn() {
    theme_.emplace(user32::SystemParametersInfoW, &HighContrastOn);
    SetColours(kThemeColours);
    SendMessageW(Window(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  }
  void ThemeOff() {
    theme_.reset();
    SetColours(designed_);
    SendMessageW(Window(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  }

  HWND Panel(const char* name) { return Form().Get<WinControl>(name).Handle(); }
  // A pixel of the strip that no control covers: inside its bevel, at its top right.
  COLORREF StripPixel(const char* name) {
    RECT client{};
    GetClientRect(Panel(name), &client);
    return Screen(Panel(name)).At(client.right - 4, 4);
  }
  // The title's text and its shadow, centred in the label across the strip (clear of the
  // pictures and the selectors beside it).
  RECT TitleArea() {
    Label& title = Form().Get<Label>("lbl1");
    const Bounds label = title.GetBounds();
    const int width = title.MeasuredSize().width;
    const int left = label.left + (label.width - width) / 2;
    return {left, label.top, left + width, label.Bottom()};
  }

  // Waits until both strips are drawn in `fill`: the repaint the change asked for has happened.
  testing::AssertionResult StripsBecome(COLORREF fill) {
    return test::PumpUntil([&] { return Near(StripPixel("pnl1"), fill) && Near(StripPixel("pnl4"), fill); },
                           "the strips to take the new colour");
  }

  // The row's caption cell, inside its grid lines.
  RECT CaptionCell(int row) {
    RECT bounds{LVIR_LABEL};
    SendMessageA(List(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
    InflateRect(&bounds, -2, -2);
    return bounds;
  }

  COLORREF designed_[kColourCount] = {};
  std::optional<SystemFunctionReplacement<decltype(&::SystemParametersInfoW)>> theme_;
};

COLORREF Theme(int element) {
  for (int i = 0; i < kColourCount; ++i) {
    if (kElements[i] == element) return kThemeColours[i];
  }
  return CLR_INVALID;
}

TEST_F(HighContrastTest, TheWindowTakesTheThemesColoursAndDropsTheTitlesShadow) {
  ThemeOn();
  ASSERT_TRUE(StripsBecome(Theme(COLOR_WINDOW)));
  const Screen title(Panel("pnl1"));
  EXPECT_GT(title.CountNear(TitleArea(), Theme(COLOR_WINDOWTEXT)), 50);
  EXPECT_EQ(title.CountDarkerThan(TitleArea(), Theme(COLOR_WINDOW)), 0);

  // The field's caption on the lower strip.
  const Screen fields(Panel("pnl2"));
  const TvEditLabel* caption = Form().Get<TvEdit>("edt1").BoundLabel().CaptionLabel();
  ASSERT_NE(caption, nullptr);
  EXPECT_GT(fields.CountNear(RectOf(caption->GetBounds()), Theme(COLOR_WINDOWTEXT)), 10);
  EXPECT_EQ(fields.CountNear(RectOf(caption->GetBounds()), designed_[1]), 0);

  // The list: its face, a row's text, the missing file's row grey, the selected row highlighted.
  const Screen list(List());
  RECT client{};
  GetClientRect(List(), &client);
  EXPECT_TRUE(Near(list.At(client.right / 2, client.bottom - 4), Theme(COLOR_WINDOW)));
  EXPECT_GT(list.CountNear(CaptionCell(0), Theme(COLOR_WINDOWTEXT)), 20);
  EXPECT_GT(list.CountNear(CaptionCell(1), Theme(COLOR_GRAYTEXT)), 20);
  EXPECT_EQ(list.CountNear(CaptionCell(1), Theme(COLOR_WINDOWTEXT)), 0);
  ClickRow(0);
  test::PumpMessages();
  EXPECT_GT(Screen(List()).CountNear(CaptionCell(0), Theme(COLOR_HIGHLIGHT)), 20);
}

TEST_F(HighContrastTest, TurningTheThemeOffBringsTheDesignedColoursAndTheShadowBack) {
  ThemeOn();
  ASSERT_TRUE(StripsBecome(Theme(COLOR_WINDOW)));
  ThemeOff();
  ASSERT_TRUE(StripsBecome(GetSysColor(COLOR_GRADIENTINACTIVECAPTION)));
  const Screen title(Panel("pnl1"));
  EXPECT_GT(title.CountDarkerThan(TitleArea(), GetSysColor(COLOR_GRADIENTINACTIVECAPTION)), 20);
  EXPECT_GT(Screen(List()).CountNear(CaptionCell(1), GetSysColor(COLOR_GRAYTEXT)), 20);
}

TEST_F(HighContrastTest, NewSystemColoursWithoutTheThemeRepaintTheDesignAtOnce) {
  // As Wine itself answers: no high contrast, so the design stays, in the new colours.
  SetColours(kThemeColours);
  ASSERT_TRUE(StripsBecome(Theme(COLOR_GRADIENTINACTIVECAPTION)));
  const Screen title(Panel("pnl1"));
  EXPECT_GT(title.CountDarkerThan(TitleArea(), Theme(COLOR_GRADIENTINACTIVECAPTION)), 20);
  EXPECT_GT(Screen(List()).CountNear(CaptionCell(1), Theme(COLOR_GRAYTEXT)), 20);
}

}  // namespace
}  // namespace vantrell
