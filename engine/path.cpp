/*
 * Measures polylines and finds points along them by walking the segments from the start, and keeps
 * paths by name.
 */
#include "engine/path.hpp"

#include <cmath>

namespace tb {

double Path::length() const {
  double total = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return total;
}

Point Path::at(double d) const {
  if (points.empty()) return {};
  if (d <= 0) return points.front();
  for (std::size_t i = 1; i < points.size(); ++i) {
    double seg = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if (d <= seg && seg > 0) {
      // With segments 3 and 4 long, d = 5 leaves 2 after the first, so f is 0.5 on the second.
      double f = d / seg;
      return {points[i - 1].x + (points[i].x - points[i - 1].x) * f,
              points[i - 1].y + (points[i].y - points[i - 1].y) * f};
    }
    d -= seg;
  }
  return points.back();
}

void PathLibrary::add(Path p) {
  // Copied first because p itself is moved into the map below.
  std::string key = p.name;
  paths_.insert_or_assign(std::move(key), std::move(p));
}

const Path* PathLibrary::find(std::string_view name) const {
  auto it = paths_.find(name);
  return it == paths_.end() ? nullptr : &it->second;
}

}  // namespace tb
