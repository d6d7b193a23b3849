#include "shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vantrell::art {
namespace {

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

double SegmentDistance(Point p, Point a, Point b) {
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double wx = p.x - a.x, wy = p.y - a.y;
  const double len2 = ex * ex + ey * ey;
  const double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0.0;
  return Length(wx - ex * t, wy - ey * t);
}

}  // namespace

Shape Disc(Point centre, double radius) {
  return [=](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; };
}

Shape RoundedBox(Point top_left, Point bottom_right, double radius) {
  const double cx = (top_left.x + bottom_right.x) / 2, cy = (top_left.y + bottom_right.y) / 2;
  const double hx = (bottom_right.x - top_left.x) / 2, hy = (bottom_right.y - top_left.y) / 2;
  return [=](Point p) {
    const double qx = std::abs(p.x - cx) - hx + radius;
    const double qy = std::abs(p.y - cy) - hy + radius;
    return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
  };
}

Shape Segment(Point from, Point to, double width) {
  return [=](Point p) { return SegmentDistance(p, from, to) - width / 2; };
}

Shape Stroke(const std::vector<Point>& points, double width) {
  return [=](Point p) {
    double best = SegmentDistance(p, points.front(), points.front());  // a lone point is a dot
    for (size_t i = 1; i < points.size(); ++i) best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
    return best - width / 2;
  };
}

Shape Arc(Point centre, double radius, double from, double to, double width) {
  const Point start{centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)};
  const Point end{centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)};
  return [=](Point p) {
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    double angle = std::atan2(dy, dx);
    while (angle < from) angle += 2 * std::numbers::pi;
    double d;
    if (angle <= to) {
      d = std::abs(Length(dx, dy) - radius);
    } else {
      d = std::min(Length(p.x - start.x, p.y - start.y), Length(p.x - end.x, p.y - end.y));
    }
    return d - width / 2;
  };
}

Shape Polygon(std::vector<Point> v) {
  return [v = std::move(v)](Point p) {
    double d2 = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    double sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const double ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
      const double wx = p.x - v[i].x, wy = p.y - v[i].y;
      const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
      const double bx = wx - ex * t, by = wy - ey * t;
      d2 = std::min(d2, bx * bx + by * by);
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = ex * wy > ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d2);
  };
}

Shape Union(Shape a, Shape b) {
  return [=](Point p) { return std::min(a(p), b(p)); };
}

Shape Union(const std::vector<Shape>& shapes) {
  return [=](Point p) {
    double best = std::numeric_limits<double>::infinity();
    for (const Shape& s : shapes) best = std::min(best, s(p));
    return best;
  };
}

Shape Subtract(Shape from, Shape cut) {
  return [=](Point p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](Point p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape shape, double amount) {
  return [=](Point p) { return shape(p) - amount; };
}

Shape Move(Shape shape, double dx, double dy) {
  return [=](Point p) { return shape({p.x - dx, p.y - dy}); };
}

Shape Rotate(Shape shape, Point centre, double angle) {
  const double c = std::cos(-angle), s = std::sin(-angle);
  return [=](Point p) {
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return shape({centre.x + dx * c - dy * s, centre.y + dx * s + dy * c});
  };
}

Shape Place(Shape shape, Placement where) {
  return [=](Point p) { return shape(where.Invert(p)) * where.scale; };
}

}  // namespace vantrell::art
