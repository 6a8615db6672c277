#include "menus/menus.hpp"

#include "menus/filled_rooms.hpp"

namespace tb {

void register_menus(World& world) {
  menus::register_navigation(world);
  menus::register_language_screen(world);
  menus::register_main_menu(world);
  menus::register_map_rooms(world);
  menus::register_theme_picker(world);
  menus::register_credits(world);
  menus::register_tour(world);
}

}  // namespace tb
