#include "platform/sdl/pacer.hpp"

#include <algorithm>

namespace tb {

double FramePacer::wait(double now, bool press_pending) const {
  double due = press_pending ? next_ - kPeriod : next_;
  return std::max(0.0, due - now);
}

void FramePacer::ran(double now) {
  next_ += kPeriod;
  // Forget a backlog longer than a few frames rather than replay it in a burst.
  next_ = std::max(next_, now - (kMaxCatchUp - 1) * kPeriod);
}

}  // namespace tb
