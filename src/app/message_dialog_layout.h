#pragma once
// The message dialog's metrics and the positions of its icon, text and buttons, worked out from
// the message font's measurements and the measured text. The Win32 dialog measures, then places
// its controls as given here.
#include <optional>
#include <string_view>
#include <vector>

#include "ui/dpi_scaling.h"
#include "ui/geometry.h"

namespace vantrell {

// The 52 letters whose extent gives the font's average character width and height.
inline constexpr std::string_view kAverageCharSample =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Average character width from the sample's extent: width / 52, rounded as MulDiv rounds.
int AverageCharWidth(int sampleWidth);

// The width within which the message text is word-wrapped (tabs expanded, words wider than it
// broken): half the screen.
int MessageTextWrapWidth(int screenWidth);

// Dialog units of the message dialog in pixels, from X (average character width) and Y
// (character height).
struct MessageDialogMetrics {
  int horzMargin = 0;
  int vertMargin = 0;
  int horzSpacing = 0;
  int vertSpacing = 0;
  int buttonWidth = 0;
  int buttonHeight = 0;
  int buttonSpacing = 0;

  bool operator==(const MessageDialogMetrics&) const = default;
};
// `captionWidths`: the single-line width of each shown button's caption; a button is as wide
// as the widest caption + 8, and at least 50 dialog units.
// The 8 pixels are designed at 96 dpi and scale with `dpi`.
MessageDialogMetrics MessageDialogMetricsFor(int averageCharWidth, int charHeight,
                                             const std::vector<int>& captionWidths, int dpi = kDesignDpi);

inline constexpr int kMessageIconSize = 32;  // at 96 dpi

struct MessageDialogLayout {
  std::optional<Bounds> icon;    // the square icon at the top-left margins, when shown
  Bounds text;                   // the measured text rectangle, right of the icon
  std::vector<Bounds> buttons;   // left to right, centred as a group below the text
  int clientWidth = 0;
  int clientHeight = 0;

  bool operator==(const MessageDialogLayout&) const = default;
};
// `textWidth` and `textHeight` come from measuring the text wrapped at MessageTextWrapWidth.
// The dialog itself is then centred on the screen (CentreOnMonitor with the screen's bounds).
// `iconSize`: the icon's side at the screen's scale.
MessageDialogLayout LayoutMessageDialog(const MessageDialogMetrics& metrics, int textWidth,
                                        int textHeight, int buttonCount, bool hasIcon,
                                        int iconSize = kMessageIconSize);

}  // namespace vantrell
