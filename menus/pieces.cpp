/*
 * Builds a cue that looks its kind up once but reads the element's position when it fires.
 */
#include "menus/pieces.hpp"

#include "engine/world.hpp"
#include "ui/listed.hpp"

namespace tb::menus {

ui::Cue spawn_beside(World& world, double at, std::string_view kind, double dx, double dy) {
  return {at, [kind = world.kind_id(kind), dx, dy](World& w, Object& o) { w.create(kind, o.x + dx, o.y + dy); }};
}

}  // namespace tb::menus
