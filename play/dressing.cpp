// The dressing kinds with their looks; what moves them is set by the
// sections that act on them and by each kind's listed animation.
#include "play/dressing.hpp"

#include "engine/world.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"
#include "ui/themed.hpp"

namespace tb::play {

void register_dressing(World& world) {
  for (const Dressing& d : kDressing) {
    Kind k = ui::element(world, d.kind, d.look);
    k.depth = d.depth;
    k.row = &d;
    // The rhythm ring stays hidden until a themed rhythm button shows it.
    if (d.kind == kRing)
      chain(k.create, [looks = world.pictures(d.themed)](World& w, Object& o) {
        o.look.alpha = 0;
        o.look.depth -= 18;
        if (Picture look = ui::themed(looks, app(w).temas)) w.set_picture(o, look);
      });
    world.define(std::move(k));
  }
}

}  // namespace tb::play
