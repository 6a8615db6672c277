#pragma once
#include <cstdint>
#include <vector>

#include "engine/look.hpp"

namespace tb {

// One picture to draw, in screen space.
struct DrawItem {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0;
  double scale_x = 1, scale_y = 1, rotation = 0, alpha = 1;
  std::uint32_t tint = 0xFFFFFF;
  double depth = 0;
  std::uint64_t order = 0;  // creation order of the drawing object, then call order
  bool operator==(const DrawItem&) const = default;
};

// The frame's pictures, sorted back to front once the draw phase ends.
struct DrawList {
  std::vector<DrawItem> items;
  std::uint32_t background = 0x000000;  // the room's colour behind everything
  // The colour round the screen space on a display of another shape: the
  // room's, unless the room set its own (World::set_surround).
  std::uint32_t surround = 0x000000;
  void clear() { items.clear(); }
  void sort();
};

}  // namespace tb
