#pragma once
// How aligned children share their parent's area: each takes a strip off one side of what is
// still free (or all of it, for Client), in a fixed order of kinds, so a status bar aligned to
// the bottom and a title strip aligned to the top leave the rest to the client child.
#include <cstddef>
#include <vector>

#include "ui/geometry.h"

namespace vantrell {

enum class Align { None, Top, Bottom, Left, Right, Client };

// The order in which the kinds take their share; children of one kind go in child order.
inline constexpr Align kAlignOrder[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};

// The children that take a share, as indexes into `kinds` (one kind per child, None for a
// child that takes none, such as a hidden one), in the order they take it.
std::vector<std::size_t> AlignmentOrder(const std::vector<Align>& kinds);

class AlignmentArea {
 public:
  explicit AlignmentArea(const Bounds& area);

  // The bounds of a child of this kind that is `current` now: a Top or Bottom child keeps its
  // height, a Left or Right one its width, and the strip it takes is no longer free; a Client
  // child fills what is free, and a child aligned to None stays where it is.
  Bounds Place(Align kind, const Bounds& current);

 private:
  int left_;
  int top_;
  int right_;
  int bottom_;
};

}  // namespace vantrell
