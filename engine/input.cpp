/*
 * Turns events that arrive at any moment into state that stays fixed for a frame. Events set the
 * live state and latch presses and releases; begin_frame() publishes the latches and clears them,
 * and end_frame() keeps the held codes for the next comparison.
 */
#include "engine/input.hpp"

#include <algorithm>

namespace tb {

void Input::pointer_down(int id, double x, double y) {
  if (!valid(id)) return;
  auto& p = pointers_[static_cast<std::size_t>(id)];
  p.down = true;
  p.x = x;
  p.y = y;
  pending_down_[static_cast<std::size_t>(id)] = true;
}

void Input::pointer_move(int id, double x, double y) {
  if (!valid(id)) return;
  auto& p = pointers_[static_cast<std::size_t>(id)];
  p.x = x;
  p.y = y;
}

void Input::pointer_up(int id) {
  if (!valid(id)) return;
  auto& p = pointers_[static_cast<std::size_t>(id)];
  // Without this, release_all() would report a release for pointers that were never down.
  if (!p.down && !pending_down_[static_cast<std::size_t>(id)]) return;
  p.down = false;
  pending_up_[static_cast<std::size_t>(id)] = true;
}

void Input::key_down(int code) {
  physical_used_ = true;
  // A repeated key_down for a key still held inserts nothing, so it is no new press.
  if (physical_.insert(code).second) physical_went_down_.insert(code);
}

void Input::key_up(int code) { physical_.erase(code); }

void Input::release_all() {
  for (int id = 0; id < kPointers; ++id) pointer_up(id);
  physical_.clear();
}

void Input::remove_regions_of(std::uint64_t owner) {
  regions_.erase(std::remove_if(regions_.begin(), regions_.end(),
                                [owner](const KeyRegion& r) { return r.owner == owner; }),
                 regions_.end());
}

void Input::begin_frame() {
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    pointers_[i].went_down = pending_down_[i];
    pointers_[i].went_up = pending_up_[i];
    pending_down_[i] = pending_up_[i] = false;
  }
  held_ = physical_;
  // A key pressed and released between two frames still counts as pressed.
  pressed_ = physical_went_down_;
  for (const auto& r : regions_)
    for (const auto& p : pointers_)
      if ((p.down || p.went_down) && r.area.contains(p.x, p.y)) {
        held_.insert(r.code);
        break;
      }
  // Gives region codes their press: held in frames 1 and 2, a code is pressed only in 1.
  for (int code : held_)
    if (!held_before_.count(code)) pressed_.insert(code);
  physical_went_down_.clear();
}

void Input::end_frame() { held_before_ = held_; }

}  // namespace tb
