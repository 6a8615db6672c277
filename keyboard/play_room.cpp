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

}  // namespace

void register_bed(World& world) {
  world.define(plain_picture(world, "tus_yatagi", 10));
  world.define(plain_picture(world, "tus_harfleri", -20));
}

}  // namespace tb::keyboard
