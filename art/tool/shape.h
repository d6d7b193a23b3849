#pragma once
// Shapes as signed distance functions in pixel units (negative inside), so that edges can be
// anti-aliased from the distance and outlines drawn by growing or shrinking a shape.
#include <functional>
#include <vector>

namespace vantrell::art {

struct Point {
  double x = 0;
  double y = 0;
};

using Shape = std::function<double(Point)>;

Shape Disc(Point centre, double radius);
// Axis-aligned box from its corners, with corners rounded by `radius`.
Shape RoundedBox(Point top_left, Point bottom_right, double radius);
// A stroke of the given width with round ends.
Shape Segment(Point from, Point to, double width);
// A polyline stroke of the given width with round ends and joins.
Shape Stroke(const std::vector<Point>& points, double width);
// A stroke along the circle (centre, radius) from angle `from` to `to` (radians, clockwise on
// screen since y points down), round-ended.
Shape Arc(Point centre, double radius, double from, double to, double width);
Shape Polygon(std::vector<Point> corners);

Shape Union(Shape a, Shape b);
Shape Union(const std::vector<Shape>& shapes);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// Grows the shape outward by `amount` pixels (shrinks for a negative amount).
Shape Grow(Shape shape, double amount);
Shape Move(Shape shape, double dx, double dy);
Shape Rotate(Shape shape, Point centre, double angle);

// Where a drawing made on its own grid lands: scaled about the origin, then moved.
struct Placement {
  double scale = 1;
  double dx = 0;
  double dy = 0;
  Point Apply(Point p) const { return {p.x * scale + dx, p.y * scale + dy}; }
  Point Invert(Point p) const { return {(p.x - dx) / scale, (p.y - dy) / scale}; }
};
Shape Place(Shape shape, Placement where);

}  // namespace vantrell::art
