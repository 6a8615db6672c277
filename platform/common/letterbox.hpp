#pragma once
#include <optional>

namespace tb {

inline constexpr double kSpaceWidth = 800, kSpaceHeight = 480;

struct SpacePoint {
  double x = 0, y = 0;
};

// The 800x480 screen space scaled into a window with its aspect kept; the
// rest of the window is bars. Pictures and pointers use the same fit.
struct Letterbox {
  double scale = 1;         // window units per space unit
  double left = 0, top = 0; // where the space starts in the window

  static Letterbox fit(double window_w, double window_h);
  // Window coordinates in space units, wherever they fall.
  SpacePoint to_space(double wx, double wy) const;
  // The same, but nothing when the point lies on the bars.
  std::optional<SpacePoint> inside(double wx, double wy) const;
  double to_window_x(double sx) const { return left + sx * scale; }
  double to_window_y(double sy) const { return top + sy * scale; }
};

}  // namespace tb
