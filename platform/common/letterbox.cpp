/*
 * Fits the space into a window at the largest scale that shows all of it, and maps window points
 * back through that fit.
 */
#include "platform/common/letterbox.hpp"

#include <algorithm>

namespace tb {

Letterbox Letterbox::fit(double window_w, double window_h) {
  Letterbox b;
  // A window without area keeps the default scale of 1, so to_space() has no zero to divide by.
  if (window_w <= 0 || window_h <= 0) return b;
  b.scale = std::min(window_w / kSpaceWidth, window_h / kSpaceHeight);
  b.left = (window_w - kSpaceWidth * b.scale) / 2;
  b.top = (window_h - kSpaceHeight * b.scale) / 2;
  return b;
}

SpacePoint Letterbox::to_space(double wx, double wy) const {
  return {(wx - left) / scale, (wy - top) / scale};
}

std::optional<SpacePoint> Letterbox::inside(double wx, double wy) const {
  SpacePoint p = to_space(wx, wy);
  if (p.x < 0 || p.y < 0 || p.x >= kSpaceWidth || p.y >= kSpaceHeight) return std::nullopt;
  return p;
}

}  // namespace tb
