#include "engine/kind.hpp"

#include "engine/object.hpp"

namespace tb {

void chain(Handler& slot, Handler then) {
  if (!then) return;
  if (!slot) {
    slot = std::move(then);
    return;
  }
  slot = [first = std::move(slot), then = std::move(then)](World& w, Object& o) {
    first(w, o);
    if (!o.removed) then(w, o);
  };
}

}  // namespace tb
