#include "app/features.hpp"

#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "menus/menus.hpp"
#include "startup/startup.hpp"

namespace tb {

void register_features(World& world) {
  // Each room of the house registers its kinds and rooms here, loaders first.
  register_keyboard(world);
  register_menus(world);
  register_startup(world);
}

}  // namespace tb
