#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/geometry.hpp"

namespace tb {

// Pointer and key state as the frame's handlers see it. The platform feeds
// events between frames; begin_frame folds them into this frame's state.
class Input {
 public:
  // The mouse (pointer 0) and twenty fingers: a classroom's multi-touch board
  // takes several children's hands at once.
  static constexpr int kPointers = 21;

  struct Pointer {
    bool down = false;
    bool went_down = false;  // this frame
    bool went_up = false;    // this frame
    double x = 0, y = 0;
  };

  // Events from the platform, applied in the order given.
  void pointer_down(int id, double x, double y);
  void pointer_move(int id, double x, double y);
  void pointer_up(int id);
  void key_down(int code);
  void key_up(int code);
  // Every pointer and key that is down comes up, as when the app loses focus.
  void release_all();

  // Regions of the screen that hold a key code while any pointer is inside.
  struct KeyRegion {
    Rect area;
    int code = 0;
    std::uint64_t owner = 0;  // object id; the region goes with its owner
  };
  void add_region(const KeyRegion& r) { regions_.push_back(r); }
  void remove_regions_of(std::uint64_t owner);
  void clear_regions() { regions_.clear(); }
  const std::vector<KeyRegion>& regions() const { return regions_; }

  // Called by the world at the start and end of each frame.
  void begin_frame();
  void end_frame();

  const Pointer& pointer(int id) const { return pointers_[static_cast<std::size_t>(id)]; }
  bool key_pressed(int code) const { return pressed_.count(code) != 0; }  // went down this frame
  bool key_held(int code) const { return held_.count(code) != 0; }
  const std::set<int>& keys_pressed() const { return pressed_; }
  const std::set<int>& keys_held() const { return held_; }
  // Whether a physical key has gone down since the start: the device has a
  // keyboard someone uses (key regions held by pointers do not count).
  bool physical_keys_used() const { return physical_used_; }

 private:
  static bool valid(int id) { return id >= 0 && id < kPointers; }
  std::array<Pointer, kPointers> pointers_{};
  std::array<bool, kPointers> pending_down_{}, pending_up_{};
  std::set<int> physical_, physical_went_down_;
  std::set<int> held_, pressed_, held_before_;
  std::vector<KeyRegion> regions_;
  bool physical_used_ = false;
};

}  // namespace tb
