// The keyboard's own pieces of the play screen: the key bed, the letters row
// and the first voice.
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "state/app_state.hpp"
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
  Kind first_voice = world.new_kind("ilk_ses_gecici");
  first_voice.visible = false;
  first_voice.create = [](World& w, Object&) { app(w).nota = 1; };
  world.define(std::move(first_voice));
  world.define(plain_picture(world, "tus_yatagi", 10));
  world.define(plain_picture(world, "tus_harfleri", -20));
}

}  // namespace tb::keyboard
