/*
 * Defines the menu kinds in one pass, giving navigation its three back-button hooks and the theme
 * picker the caller's `finish_button`.
 */
#include "menus/menus.hpp"

namespace tb {

void register_menus(World& world, const KindHook& finish_button) {
  // Hooks match by control name and run last, on an otherwise finished back button; an unmatched
  // name does nothing.
  menus::register_navigation(world, {{menus::kThemesBack, menus::bring_theme_buttons},
                                     {menus::kSettingsBack, menus::bring_settings_grid},
                                     {menus::kRhythmListBack, menus::bring_rhythm_list}});
  menus::register_language_screen(world);
  menus::register_main_menu(world);
  menus::register_map_rooms(world);
  menus::register_theme_picker(world, finish_button);
  menus::register_credits(world);
  menus::register_tour(world);
  menus::register_settings_controls(world);
  menus::register_list_screens(world);
  menus::register_help_pages(world);
}

}  // namespace tb
