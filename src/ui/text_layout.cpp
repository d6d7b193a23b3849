#include "ui/text_layout.h"

namespace vantrell {

int TextLayoutOffset(TextLayout layout, int labelHeight, int textHeight) {
  const int free = labelHeight - textHeight;
  switch (layout) {
    case TextLayout::Top:
      return 0;
    case TextLayout::Center:
      return free / 2;
    case TextLayout::Bottom:
      return free;
  }
  return 0;
}

}  // namespace vantrell
