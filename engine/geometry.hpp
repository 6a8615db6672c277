#pragma once
#include <vector>

namespace tb {

struct Rect {
  double l = 0, t = 0, r = 0, b = 0;
  bool contains(double x, double y) const { return x >= l && x < r && y >= t && y < b; }
  bool overlaps(const Rect& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
  bool empty() const { return !(r > l && b > t); }
  double cx() const { return (l + r) / 2; }
  double cy() const { return (t + b) / 2; }
  double area() const { return empty() ? 0 : (r - l) * (b - t); }
};

// What is left of `from` once `cut` is taken out: at most four rectangles
// (the bands above and below the cut, then its left and right sides).
inline std::vector<Rect> subtract(const Rect& from, const Rect& cut) {
  if (!from.overlaps(cut)) return {from};
  std::vector<Rect> left;
  const double top = cut.t > from.t ? cut.t : from.t, bottom = cut.b < from.b ? cut.b : from.b;
  for (const Rect& part : {Rect{from.l, from.t, from.r, top}, Rect{from.l, bottom, from.r, from.b},
                           Rect{from.l, top, cut.l, bottom}, Rect{cut.r, top, from.r, bottom}})
    if (!part.empty()) left.push_back(part);
  return left;
}

// Every part of `shape` with `cut` taken out.
inline std::vector<Rect> subtract(const std::vector<Rect>& shape, const Rect& cut) {
  std::vector<Rect> left;
  for (const Rect& part : shape)
    for (const Rect& piece : subtract(part, cut)) left.push_back(piece);
  return left;
}

}  // namespace tb
