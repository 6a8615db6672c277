#include "menus/pieces.hpp"

#include <utility>

#include "engine/world.hpp"

namespace tb::menus {

ui::Cue spawn_beside(double at, std::string kind, double dx, double dy) {
  return {at, [kind = std::move(kind), dx, dy](World& w, Object& o) { w.create(kind, o.x + dx, o.y + dy); }};
}

}  // namespace tb::menus
