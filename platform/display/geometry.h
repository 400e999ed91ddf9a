/*
 * Plain value types for 2D layout: points, upright rectangles and affine matrices, with
 * y-independent rules that let the display tree chain part transforms and carry boxes from one
 * space to another.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  // Edges count as inside here, while intersects is strict: boxes spanning 0 to 10 and 10 to 20
  // share the point 10 but do not intersect.
  bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  // Union that ignores empty rectangles.
  Rect united(const Rect& o) const {
    // Without this, a default rectangle would stretch the union to 0,0.
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
    return {l, t, r - l, b - t};
  }
};

// 2D affine transform: (x', y') = (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix fromParts(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates, then moves. At 90 degrees and scale 1, (1, 0) goes to (0, 1)
    // before the move.
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  // this * o: apply o first, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A flattened matrix has no inverse; the all-zero result sends each point to the origin
    // instead of dividing by almost nothing.
    if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Axis-aligned box around the transformed rectangle.
  Rect applyBounds(const Rect& r) const {
    if (r.empty()) return {};
    // Rotation can make any corner the outermost, so all four are mapped: a 10 by 4 box turned 90
    // degrees becomes 4 by 10.
    Point p[4] = {apply({r.x, r.y}), apply({r.x + r.width, r.y}), apply({r.x, r.y + r.height}),
                  apply({r.x + r.width, r.y + r.height})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x);
      t = std::min(t, q.y);
      rr = std::max(rr, q.x);
      bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace platform
