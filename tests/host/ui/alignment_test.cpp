#include "ui/alignment.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrell {
namespace {

struct Child {
  Align kind;
  Bounds current;
  Bounds placed;
};

// Places the children in the order given, one area shared by all of them.
void ExpectPlacements(const Bounds& area, const std::vector<Child>& children, const char* name) {
  AlignmentArea remaining(area);
  for (const Child& child : children) {
    EXPECT_EQ(remaining.Place(child.kind, child.current), child.placed) << name << ", child at " << child.current.left
                                                                        << "," << child.current.top;
  }
}

TEST(Alignment, EachKindTakesAStripOffWhatIsStillFree) {
  const Bounds area{2, 3, 400, 300};  // right edge 402, bottom 303
  struct Case {
    const char* name;
    std::vector<Child> children;
  } cases[] = {
      {"top keeps its height and the full width",
       {{Align::Top, {50, 60, 10, 30}, {2, 3, 400, 30}}, {Align::Top, {0, 0, 10, 20}, {2, 33, 400, 20}}}},
      {"bottom stacks upwards",
       {{Align::Bottom, {0, 0, 10, 22}, {2, 281, 400, 22}}, {Align::Bottom, {0, 0, 10, 30}, {2, 251, 400, 30}}}},
      {"left and right keep their widths between top and bottom",
       {{Align::Top, {0, 0, 0, 40}, {2, 3, 400, 40}},
        {Align::Bottom, {0, 0, 0, 20}, {2, 283, 400, 20}},
        {Align::Left, {9, 9, 25, 9}, {2, 43, 25, 240}},
        {Align::Left, {9, 9, 5, 9}, {27, 43, 5, 240}},
        {Align::Right, {9, 9, 30, 9}, {372, 43, 30, 240}},
        {Align::Right, {9, 9, 10, 9}, {362, 43, 10, 240}}}},
      {"client fills what is free, again for a second client",
       {{Align::Top, {0, 0, 0, 40}, {2, 3, 400, 40}},
        {Align::Right, {0, 0, 50, 0}, {352, 43, 50, 260}},
        {Align::Client, {7, 7, 7, 7}, {2, 43, 350, 260}},
        {Align::Client, {1, 1, 1, 1}, {2, 43, 350, 260}}}},
      {"none stays where it is and takes nothing",
       {{Align::None, {5, 6, 7, 8}, {5, 6, 7, 8}}, {Align::Client, {0, 0, 0, 0}, {2, 3, 400, 300}}}},
      {"strips taller than the area leave a negative rest",
       {{Align::Top, {0, 0, 0, 200}, {2, 3, 400, 200}},
        {Align::Bottom, {0, 0, 0, 150}, {2, 153, 400, 150}},
        {Align::Client, {0, 0, 0, 0}, {2, 203, 400, -50}}}},
  };
  for (const Case& c : cases) ExpectPlacements(area, c.children, c.name);
}

TEST(Alignment, KindsTakeTheirShareTopBottomLeftRightClientThenInChildOrder) {
  using enum Align;
  struct Case {
    const char* name;
    std::vector<Align> kinds;
    std::vector<std::size_t> order;
  } cases[] = {
      {"a client child listed first goes last", {Client, Bottom, Top}, {2, 1, 0}},
      {"every kind, listed backwards", {Client, Right, Left, Bottom, Top}, {4, 3, 2, 1, 0}},
      {"children of one kind keep their order", {Top, Left, Top, Left, Top}, {0, 2, 4, 1, 3}},
      {"none takes no share", {None, Top, None, Client}, {1, 3}},
      {"no children", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(AlignmentOrder(c.kinds), c.order) << c.name;
}

TEST(Bounds, ContainsTheLeftAndTopEdgesButNotTheRightAndBottom) {
  const Bounds b{10, 20, 30, 40};
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {10, 20, true}, {39, 59, true}, {25, 30, true},  {40, 30, false},
      {25, 60, false}, {9, 30, false}, {25, 19, false},
  };
  for (const Case& c : cases) EXPECT_EQ(b.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  EXPECT_FALSE((Bounds{5, 5, 0, 10}.Contains(5, 6)));  // no width, no inside
}

}  // namespace
}  // namespace vantrell
