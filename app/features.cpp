#include "app/features.hpp"

#include "ads/ads.hpp"
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"

namespace tb {

void register_features(World& world) {
  // Each room of the house registers its kinds and rooms here, loaders first.

  tb::ads::register_ads(world);
  register_keyboard(world);

  // Until the language screen exists the app starts in a stand-in room that
  // hands over to the play screen at once.
  if (!world.find_room(kStartRoom)) {
    Kind stand_in;
    stand_in.name = "dil_secim_gecici";
    stand_in.visible = false;
    stand_in.create = [](World& w, Object&) { w.goto_room("arkaplan"); };
    world.define(std::move(stand_in));
    world.define_room({kStartRoom, {{"dil_secim_gecici", 0, 0}}});
  }

  // Last: the ad placements join the rooms registered above.
  tb::ads::attach_to_screens(world);
}

}  // namespace tb
