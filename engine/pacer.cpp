#include "engine/pacer.hpp"

#include <algorithm>
#include <chrono>

namespace tb {

double FramePacer::monotonic() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double FramePacer::now() {
  double t = clock_();
  if (!started_) {
    start(t);
    started_ = true;
  }
  return t;
}

int FramePacer::due(bool pressed) {
  press_pending_ = press_pending_ || pressed;
  double t = now();
  int frames = 0;
  // ran() keeps the backlog to a few frames, so this stops after a few turns.
  while (wait(t, press_pending_) <= 0) {
    ran(t);
    press_pending_ = false;
    ++frames;
  }
  return frames;
}

double FramePacer::until_due() { return wait(now(), press_pending_); }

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
