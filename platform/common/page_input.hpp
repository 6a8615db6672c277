#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "platform/common/letterbox.hpp"
#include "platform/common/pointer_slots.hpp"

namespace tb {

class Input;

// A page's pointer and key events as the world's input takes them: the
// mouse's left button is pointer 0 and every touch its own pointer, a touch
// on a bar reaches nothing, a key held down counts once; gathered as they
// arrive and handed over at the next tick.
class PageInput {
 public:
  enum class PointerOp { down, move, up, cancel };
  // (x, y) in the canvas's drawing pixels, fitted by `box`.
  void pointer(PointerOp op, bool mouse, std::int64_t id, double x, double y, const Letterbox& box);
  void key(int code, bool down);
  // The page went out of sight: every pointer and key that is down comes up.
  void release_everything();
  // Hands what arrived to the input, in order; true when a press or a
  // pointer's release came: the frame of either runs at once (a browser lets
  // a page open a window only inside the handler of the touch that asks).
  bool pump(Input& in);

 private:
  struct Event {
    enum class Type { down, move, up, key_down, key_up } type;
    int code = 0;  // the pointer, or the key
    double x = 0, y = 0;
  };
  std::vector<Event> events_;
  std::set<int> keys_down_;
  bool mouse_down_ = false;
  PointerSlots fingers_;
  bool at_once_ = false;
};

}  // namespace tb
