#include "ui/touch.hpp"

#include <array>

#include "engine/number.hpp"
#include "engine/world.hpp"

namespace tb::ui {
namespace {

const FieldId kPressedBy = field_id("ui.pressed_by");  // pointer + 1; 0: none

// The pointer that went down (or up) over the object this frame, or -1.
int pointer_over(World& w, const Object& o, bool went_up) {
  for (int p = 0; p < Input::kPointers; ++p) {
    const auto& ptr = w.input().pointer(p);
    if ((went_up ? ptr.went_up : ptr.went_down) && w.hits(o, ptr.x, ptr.y)) return p;
  }
  return -1;
}

// Pointers whose touch a control took: a touch is taken from its press until
// the frame after it ends.
struct TakenTouches {
  std::array<bool, Input::kPointers> taken{};
};

}  // namespace

void takes_touches(Kind& k) {
  chain(k.press, [](World& w, Object& self) {
    for (int p = 0; p < Input::kPointers; ++p) {
      const auto& ptr = w.input().pointer(p);
      if (ptr.went_down && w.hits(self, ptr.x, ptr.y)) w.get<TakenTouches>().taken[static_cast<std::size_t>(p)] = true;
    }
  });
}

void passes_taken_touches(Kind& k) {
  k.release = [action = std::move(k.release)](World& w, Object& self) {
    const auto& taken = w.get<TakenTouches>().taken;
    for (int p = 0; p < Input::kPointers; ++p) {
      const auto& ptr = w.input().pointer(p);
      if (ptr.went_up && w.hits(self, ptr.x, ptr.y) && !taken[static_cast<std::size_t>(p)]) {
        if (action) action(w, self);
        return;
      }
    }
  };
  chain(k.step, [](World& w, Object&) {
    auto& taken = w.get<TakenTouches>().taken;
    for (int p = 0; p < Input::kPointers; ++p)
      if (!w.input().pointer(p).down) taken[static_cast<std::size_t>(p)] = false;
  });
}

void release_after_press(Kind& k, Handler action) {
  k.press = [](World& w, Object& self) {
    const int p = pointer_over(w, self, false);
    if (p >= 0) self.fields[kPressedBy] = p + 1;
  };
  k.release = [action = std::move(action)](World& w, Object& self) {
    const int p = pointer_over(w, self, true);
    if (p < 0 || !same(self.fields.get(kPressedBy), p + 1)) return;
    self.fields[kPressedBy] = 0;
    action(w, self);
  };
  // A touch lifted away from the element ends here.
  chain(k.step, [](World& w, Object& self) {
    const double by = self.fields.get(kPressedBy);
    if (by > 0 && !w.input().pointer(static_cast<int>(by) - 1).down) self.fields[kPressedBy] = 0;
  });
}

}  // namespace tb::ui
