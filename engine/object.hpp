#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/handles.hpp"
#include "engine/look.hpp"
#include "engine/path.hpp"

namespace tb {

// Numeric fields an object's behaviours keep, by interned id. Few per object,
// so a flat list beats a hash map.
class Fields {
 public:
  double& operator[](FieldId id) {
    for (auto& [k, v] : items_)
      if (k == id.index) return v;
    items_.emplace_back(id.index, 0.0);
    return items_.back().second;
  }
  double get(FieldId id, double fallback = 0) const {
    for (const auto& [k, v] : items_)
      if (k == id.index) return v;
    return fallback;
  }
  bool has(FieldId id) const {
    for (const auto& [k, v] : items_)
      if (k == id.index) return true;
    return false;
  }

 private:
  std::vector<std::pair<int, double>> items_;
};

struct Object {
  static constexpr std::array<std::int64_t, kTimers> unarmed() {
    std::array<std::int64_t, kTimers> all{};
    all.fill(-1);
    return all;
  }

  std::uint64_t id = 0;  // creation order, unique for the app's life
  KindId kind{};
  double x = 0, y = 0;
  Look look;
  // Timers as due frames (-1 unarmed); while deactivated, the timer phases left.
  std::array<std::int64_t, kTimers> timer_due = unarmed();
  std::array<std::int64_t, kTimers> timer_left = unarmed();
  bool active = true;
  bool removed = false;
  Fields fields;
  PathFollow path;
  // When not empty, only these parts of the picture's hit box answer touches:
  // rectangles relative to the object's position, at its scale.
  std::vector<Rect> hit_parts;
};

}  // namespace tb
