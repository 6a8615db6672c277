#pragma once

namespace tb {

// When the next frame may run, against a monotonic clock in seconds. Frames
// fall on a fixed 60 Hz grid; a press may pull its frame forward within the
// current grid slot so a touch is heard at once, and after a stall only a few
// frames run back to back to catch up.
class FramePacer {
 public:
  static constexpr double kPeriod = 1.0 / 60;
  static constexpr int kMaxCatchUp = 3;

  void start(double now) { next_ = now + kPeriod; }
  // Seconds to wait before the next frame may run; 0 means run it now.
  double wait(double now, bool press_pending) const;
  // Records that a frame ran at `now`.
  void ran(double now);
  double next_due() const { return next_; }

 private:
  double next_ = 0;
};

}  // namespace tb
