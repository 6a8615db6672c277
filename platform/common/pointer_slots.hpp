#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/input.hpp"

namespace tb {

// Which pointer each finger is: pointer 0 is the mouse, each touch takes the
// first free pointer after it and gives it back when it lifts.
class PointerSlots {
 public:
  // The pointer a new touch takes; nothing when it is down already or all are taken.
  std::optional<int> press(std::int64_t finger);
  std::optional<int> find(std::int64_t finger) const;
  void release(int pointer);
  bool held(int pointer) const;

 private:
  std::array<std::optional<std::int64_t>, Input::kPointers> fingers_{};
};

}  // namespace tb
