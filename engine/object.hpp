#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/look.hpp"
#include "engine/path.hpp"

namespace tb {

using KindId = int;

// Named numeric fields an object's behaviours keep. Few per object, so a flat
// list beats a hash map.
class Fields {
 public:
  double& operator[](std::string_view name) {
    for (auto& [k, v] : items_)
      if (k == name) return v;
    items_.emplace_back(std::string(name), 0.0);
    return items_.back().second;
  }
  double get(std::string_view name, double fallback = 0) const {
    for (const auto& [k, v] : items_)
      if (k == name) return v;
    return fallback;
  }
  bool has(std::string_view name) const {
    for (const auto& [k, v] : items_)
      if (k == name) return true;
    return false;
  }

 private:
  std::vector<std::pair<std::string, double>> items_;
};

struct Object {
  std::uint64_t id = 0;  // creation order, unique for the app's life
  KindId kind = -1;
  double x = 0, y = 0;
  Look look;
  // Timers as due frames (-1 unarmed); while deactivated, the timer phases left.
  std::array<std::int64_t, 10> timer_due{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<std::int64_t, 10> timer_left{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool active = true;
  bool removed = false;
  Fields fields;
  PathFollow path;
};

}  // namespace tb
