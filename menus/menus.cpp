#include "menus/menus.hpp"

namespace tb {

void register_menus(World& world) {
  menus::register_navigation(world);
  menus::register_language_screen(world);
  menus::register_main_menu(world);
  menus::register_map_rooms(world);
}

}  // namespace tb
