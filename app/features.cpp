#include "app/features.hpp"

#include "ads/ads.hpp"
#include "animals/animals.hpp"
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "menus/menus.hpp"
#include "play/dressing.hpp"
#include "play/effects.hpp"
#include "play/power_off.hpp"
#include "play/voice_buttons.hpp"
#include "rhythm/controls.hpp"
#include "rhythm/selector.hpp"
#include "startup/startup.hpp"

namespace tb {

void register_features(World& world) {
  // Each room of the house registers its kinds and rooms here, loaders first.
  tb::ads::register_ads(world);
  register_keyboard(world);
  rhythm::register_controls(world);
  rhythm::register_rhythm_buttons(world);
  animals::register_animals(world);
  play::register_dressing(world);
  play::register_effects(world);
  play::register_voice_buttons(world);
  play::register_power_off(world);
  play::register_play_room(world);
  register_menus(world);
  register_startup(world);

  // Last: the ad placements join the rooms registered above.
  tb::ads::attach_to_screens(world);
}

}  // namespace tb
