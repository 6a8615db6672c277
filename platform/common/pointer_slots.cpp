/*
 * Keeps the finger ids in an array indexed by pointer number, searched from 1 so that the mouse's
 * entry stays empty.
 */
#include "platform/common/pointer_slots.hpp"

namespace tb {

std::optional<int> PointerSlots::find(std::int64_t finger) const {
  for (std::size_t i = 1; i < fingers_.size(); ++i)
    if (fingers_[i] == finger) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<int> PointerSlots::press(std::int64_t finger) {
  if (find(finger)) return std::nullopt;
  for (std::size_t i = 1; i < fingers_.size(); ++i)
    if (!fingers_[i]) {
      fingers_[i] = finger;
      return static_cast<int>(i);
    }
  return std::nullopt;
}

void PointerSlots::release(int pointer) {
  // Pointer 0 and numbers out of range are ignored, so a caller may release the mouse's number
  // along with the touches.
  if (pointer > 0 && pointer < Input::kPointers) fingers_[static_cast<std::size_t>(pointer)].reset();
}

bool PointerSlots::held(int pointer) const {
  return pointer > 0 && pointer < Input::kPointers && fingers_[static_cast<std::size_t>(pointer)];
}

}  // namespace tb
