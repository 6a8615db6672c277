#pragma once
#include <functional>

namespace tb {

// How many frames a tick runs.
class Pacer {
 public:
  virtual ~Pacer() = default;
  // The frames due now, counted as run; `pressed` when a press (touch, click
  // or key) arrived since the last call.
  virtual int due(bool pressed) = 0;
};

// One frame every tick: runs whose frames are not tied to a clock (the
// headless runner, tests).
class EveryTick : public Pacer {
 public:
  int due(bool) override { return 1; }
};

// Frames on a fixed 60 Hz grid of a monotonic clock in seconds. A press may
// pull its frame forward within the current grid slot so a touch is heard at
// once, and after a stall only a few frames run back to back to catch up.
class FramePacer : public Pacer {
 public:
  static constexpr double kPeriod = 1.0 / 60;
  static constexpr int kMaxCatchUp = 3;
  using Clock = std::function<double()>;

  // Seconds of the system's monotonic clock.
  static double monotonic();

  FramePacer() = default;
  explicit FramePacer(Clock clock) : clock_(std::move(clock)) {}

  // Reads the clock (the first call starts the grid there).
  int due(bool pressed) override;
  // Seconds from now until the next frame is due, counting a press that
  // could not run yet; what a platform may sleep before its next tick.
  double until_due();

  // The grid itself, against times given by the caller.
  void start(double now) { next_ = now + kPeriod; }
  // Seconds to wait before the next frame may run; 0 means run it now.
  double wait(double now, bool press_pending) const;
  // Records that a frame ran at `now`.
  void ran(double now);
  double next_due() const { return next_; }

 private:
  double now();
  Clock clock_ = &FramePacer::monotonic;
  bool started_ = false;
  bool press_pending_ = false;
  double next_ = 0;
};

}  // namespace tb
