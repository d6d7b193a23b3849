#include "ui/alignment.h"

namespace vantrell {

std::vector<std::size_t> AlignmentOrder(const std::vector<Align>& kinds) {
  std::vector<std::size_t> order;
  for (Align kind : kAlignOrder) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == kind) order.push_back(i);
    }
  }
  return order;
}

AlignmentArea::AlignmentArea(const Bounds& area)
    : left_(area.left), top_(area.top), right_(area.Right()), bottom_(area.Bottom()) {}

Bounds AlignmentArea::Place(Align kind, const Bounds& current) {
  switch (kind) {
    case Align::Top: {
      const Bounds placed{left_, top_, right_ - left_, current.height};
      top_ += current.height;
      return placed;
    }
    case Align::Bottom:
      bottom_ -= current.height;
      return {left_, bottom_, right_ - left_, current.height};
    case Align::Left: {
      const Bounds placed{left_, top_, current.width, bottom_ - top_};
      left_ += current.width;
      return placed;
    }
    case Align::Right:
      right_ -= current.width;
      return {right_, top_, current.width, bottom_ - top_};
    case Align::Client:
      return {left_, top_, right_ - left_, bottom_ - top_};
    case Align::None:
      break;
  }
  return current;
}

}  // namespace vantrell
