#include "ui/accessible_naming.h"

#include <algorithm>

namespace vantrell {

std::optional<std::size_t> CaptionUnder(const Bounds& control, std::span<const Bounds> captions) {
  const int highest = control.Bottom() - std::max(1, control.height / 8);
  const int lowest = control.Bottom() + control.height / 2;
  std::optional<std::size_t> nearest;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const Bounds& caption = captions[i];
    const int middle = caption.left + caption.width / 2;
    if (middle < control.left || middle >= control.Right()) continue;
    if (caption.top < highest || caption.top > lowest) continue;
    if (!nearest || caption.top < captions[*nearest].top) nearest = i;
  }
  return nearest;
}

std::string ReadableCaption(std::string_view caption) {
  std::string read;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The character after an "&" is read as it is (a second "&" too); a last "&" marks nothing.
    if (caption[i] == '&' && ++i == caption.size()) break;
    read += caption[i];
  }
  return read;
}

}  // namespace vantrell
