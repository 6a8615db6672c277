#pragma once

namespace tb {

struct Rect {
  double l = 0, t = 0, r = 0, b = 0;
  bool contains(double x, double y) const { return x >= l && x < r && y >= t && y < b; }
  bool overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  bool empty() const { return !(r > l && b > t); }
  double cx() const { return (l + r) / 2; }
  double cy() const { return (t + b) / 2; }
};

}  // namespace tb
