// The dressing kinds with their looks; what moves them is set by the
// sections that act on them and by each kind's listed animation.
#include "play/dressing.hpp"

#include "engine/world.hpp"
#include "ui/listed.hpp"

namespace tb::play {

void register_dressing(World& world) {
  for (const Dressing& d : kDressing) {
    Kind k = ui::element(world, d.kind, d.look);
    k.depth = d.depth;
    k.row = &d;
    world.define(std::move(k));
  }
}

}  // namespace tb::play
