/*
 * Queues pointer and key events as they arrive and replays them into the Input, in the same order,
 * when pump() runs. What is held down is tracked on arrival, not on replay, so a press and release
 * between two pumps both reach the Input. Moves and releases pass only for a pointer whose press
 * was accepted.
 */
#include "platform/common/page_input.hpp"

#include "engine/input.hpp"

namespace tb {

void PageInput::pointer(PointerOp op, bool mouse, std::int64_t id, double x, double y,
                        const Letterbox& box) {
  if (op == PointerOp::down) {
    auto p = box.inside(x, y);
    if (!p) return;  // a touch on the bars reaches nothing
    std::optional<int> slot;
    if (mouse && !mouse_down_) slot = 0;
    else if (!mouse) slot = fingers_.press(id);
    if (!slot) return;
    mouse_down_ = mouse_down_ || mouse;
    events_.push_back({Event::Type::down, *slot, p->x, p->y});
    at_once_ = true;
    return;
  }
  std::optional<int> slot = mouse ? (mouse_down_ ? std::optional<int>(0) : std::nullopt) : fingers_.find(id);
  // A mouse hover, or a finger whose press fell on a bar, has no pointer and stops here.
  if (!slot) return;
  if (op == PointerOp::move) {
    // Not limited to the space: a drag that leaves it goes on over the bars, with negative
    // coordinates for instance.
    SpacePoint p = box.to_space(x, y);
    events_.push_back({Event::Type::move, *slot, p.x, p.y});
    return;
  }
  // Up and cancel both end here; the zeros are never read, as pump() passes on only the pointer.
  events_.push_back({Event::Type::up, *slot, 0, 0});
  at_once_ = true;
  if (mouse) mouse_down_ = false;
  else fingers_.release(*slot);
}

void PageInput::key(int code, bool down) {
  if (code == 0) return;
  if (down) {
    // Auto-repeat of a held key inserts nothing, so it queues nothing.
    if (!keys_down_.insert(code).second) return;
    events_.push_back({Event::Type::key_down, code, 0, 0});
    at_once_ = true;
  } else if (keys_down_.erase(code)) {
    events_.push_back({Event::Type::key_up, code, 0, 0});
  }
}

void PageInput::release_everything() {
  for (int p = 0; p < Input::kPointers; ++p)
    if (p == 0 ? mouse_down_ : fingers_.held(p)) {
      events_.push_back({Event::Type::up, p, 0, 0});
      fingers_.release(p);
    }
  mouse_down_ = false;
  for (int code : keys_down_) events_.push_back({Event::Type::key_up, code, 0, 0});
  keys_down_.clear();
}

bool PageInput::pump(Input& in) {
  for (const Event& e : events_) {
    switch (e.type) {
      case Event::Type::down: in.pointer_down(e.code, e.x, e.y); break;
      case Event::Type::move: in.pointer_move(e.code, e.x, e.y); break;
      case Event::Type::up: in.pointer_up(e.code); break;
      case Event::Type::key_down: in.key_down(e.code); break;
      case Event::Type::key_up: in.key_up(e.code); break;
    }
  }
  events_.clear();
  bool at_once = at_once_;
  at_once_ = false;
  return at_once;
}

}  // namespace tb
