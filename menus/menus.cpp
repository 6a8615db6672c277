#include "menus/menus.hpp"

#include "menus/filled_rooms.hpp"
#include "menus/settings_screens.hpp"

namespace tb {

void register_menus(World& world) {
  menus::register_navigation(world);
  menus::register_language_screen(world);
  menus::register_main_menu(world);
  menus::register_map_rooms(world);
  menus::register_theme_picker(world);
  menus::register_credits(world);
  menus::register_tour(world);
  // These fill rooms the lines above define, so they come last.
  menus::register_settings_controls(world);
  menus::register_list_screens(world);
  menus::register_help_pages(world);
}

}  // namespace tb
