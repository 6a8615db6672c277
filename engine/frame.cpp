/*
 * Takes each due frame through handlers, finish and presentation in that order. Once over_ is set,
 * later ticks return before pumping events.
 */
#include "engine/frame.hpp"

#include "engine/world.hpp"

namespace tb {

bool FrameLoop::finished() const {
  return world_.ended() || (last_ != kNoLastFrame && world_.frame() >= last_);
}

bool FrameLoop::tick() {
  over_ = over_ || finished();
  if (over_) return false;
  Events events = platform_.pump(world_);
  if (events.closed) {
    world_.end_app();
    over_ = true;
    return false;
  }
  // Checked again before each frame, so a catch-up of several frames stops at the last one.
  for (int due = pacer_.due(events.pressed); due > 0 && !finished(); --due) {
    if (driver_ && !driver_->begin(world_)) {
      over_ = true;
      return false;
    }
    world_.run_handlers();
    if (driver_) driver_->handled(world_);
    world_.finish_frame();
    platform_.present(world_.draw_list());
    platform_.frame_done();
  }
  over_ = finished();
  return !over_;
}

}  // namespace tb
