// The keyboard's own pieces of the play screen: the key bed and the letters row.
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "ui/listed.hpp"

namespace tb::keyboard {
namespace {

Kind plain_picture(World& world, std::string_view name, double depth) {
  Kind k = ui::element(world, name, name);
  k.depth = depth;
  return k;
}

// The computer keys' legend shows only once a physical key has been used in
// this run: on a touch-only device the keys carry their note names alone.
Kind legend_kind(World& world) {
  Kind k = plain_picture(world, "tus_harfleri", -20);
  auto show = [](World& w, Object& o) { o.look.alpha = w.input().physical_keys_used() ? 1 : 0; };
  chain(k.create, show);
  chain(k.step, show);
  return k;
}

}  // namespace

void register_bed(World& world) {
  world.define(plain_picture(world, "tus_yatagi", 10));
  world.define(legend_kind(world));
}

}  // namespace tb::keyboard
