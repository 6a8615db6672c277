#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

struct Point {
  double x = 0, y = 0;
};

// A named polyline that objects can follow.
struct Path {
  std::string name;
  std::vector<Point> points;
  double length() const;
  // The point at distance d along the path, clamped to its ends.
  Point at(double d) const;
};

class PathLibrary {
 public:
  void add(Path p);
  const Path* find(std::string_view name) const;

 private:
  std::map<std::string, Path, std::less<>> paths_;
};

enum class PathEnd { stop, restart };

// An object's progress along a path; lives in the object, so it survives a
// kind swap.
struct PathFollow {
  const Path* path = nullptr;
  double speed = 0;
  double distance = 0;
  double offset_x = 0, offset_y = 0;  // added to path points (relative paths)
  PathEnd end = PathEnd::stop;
  bool running() const { return path != nullptr; }
};

}  // namespace tb
