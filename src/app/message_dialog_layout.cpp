#include "app/message_dialog_layout.h"

#include <algorithm>

#include "ui/mul_div.h"

namespace vantrell {

int AverageCharWidth(int sampleWidth) {
  return MulDiv(sampleWidth, 1, static_cast<int>(kAverageCharSample.size()));
}

int MessageTextWrapWidth(int screenWidth) { return screenWidth / 2; }

MessageDialogMetrics MessageDialogMetricsFor(int averageCharWidth, int charHeight,
                                             const std::vector<int>& captionWidths, int dpi) {
  // Horizontal dialog units are a quarter of X, vertical ones an eighth of Y.
  const auto horizontal = [&](int units) { return MulDiv(units, averageCharWidth, 4); };
  const auto vertical = [&](int units) { return MulDiv(units, charHeight, 8); };

  MessageDialogMetrics metrics;
  metrics.horzMargin = horizontal(8);
  metrics.vertMargin = vertical(8);
  metrics.horzSpacing = horizontal(10);
  metrics.vertSpacing = vertical(10);
  metrics.buttonHeight = vertical(14);
  metrics.buttonSpacing = horizontal(4);
  metrics.buttonWidth = horizontal(50);
  for (const int captionWidth : captionWidths) {
    metrics.buttonWidth = std::max(metrics.buttonWidth, captionWidth + ScaleToDpi(8, dpi));
  }
  return metrics;
}

MessageDialogLayout LayoutMessageDialog(const MessageDialogMetrics& metrics, int textWidth,
                                        int textHeight, int buttonCount, bool hasIcon, int iconSize) {
  MessageDialogLayout layout;
  int iconTextWidth = textWidth;
  int iconTextHeight = textHeight;
  int textLeft = metrics.horzMargin;
  if (hasIcon) {
    layout.icon = Bounds{metrics.horzMargin, metrics.vertMargin, iconSize, iconSize};
    iconTextWidth += iconSize + metrics.horzSpacing;
    iconTextHeight = std::max(iconTextHeight, iconSize);
    textLeft += iconSize + metrics.horzSpacing;
  }
  layout.text = {textLeft, metrics.vertMargin, textWidth, textHeight};

  const int groupWidth = buttonCount > 0 ? buttonCount * metrics.buttonWidth +
                                               (buttonCount - 1) * metrics.buttonSpacing
                                         : 0;
  layout.clientWidth = std::max(iconTextWidth, groupWidth) + 2 * metrics.horzMargin;
  layout.clientHeight =
      iconTextHeight + metrics.buttonHeight + metrics.vertSpacing + 2 * metrics.vertMargin;

  int buttonLeft = (layout.clientWidth - groupWidth) / 2;
  const int buttonTop = iconTextHeight + metrics.vertMargin + metrics.vertSpacing;
  for (int index = 0; index < buttonCount; ++index) {
    layout.buttons.push_back({buttonLeft, buttonTop, metrics.buttonWidth, metrics.buttonHeight});
    buttonLeft += metrics.buttonWidth + metrics.buttonSpacing;
  }
  return layout;
}

}  // namespace vantrell
