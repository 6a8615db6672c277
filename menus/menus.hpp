#pragma once
// The screens around the play screen: the screen map and its navigation
// controls, the language screen, the main menu, the tour and its help pages,
// the theme picker, the credits, the settings screen, the rhythm list and the
// exit screen. Each exports its kinds (register_...) and its sections
// (place_...), which the app's composition lists room by room.
#include <string_view>
#include <vector>

#include "engine/kind.hpp"

namespace tb {

class World;
struct Room;

// Defines every menu kind, and the menu button and theme loader the play
// screen holds; `finish_button` is the hook the theme buttons are finished
// with (the locked ones' offer).
void register_menus(World& world, const KindHook& finish_button = {});

namespace menus {
// A navigation control that another section finishes as it is built: the
// back buttons that bring on their screen's contents.
struct NavHook {
  std::string_view control;
  KindHook hook;
};
void register_navigation(World& world, const std::vector<NavHook>& hooks = {});
// The hooks for the back buttons of the theme picker, the settings screen
// and the rhythm list.
void bring_theme_buttons(World& world, Kind& back);
void bring_settings_grid(World& world, Kind& back);
void bring_rhythm_list(World& world, Kind& back);
void register_language_screen(World& world);
void register_main_menu(World& world);
void register_map_rooms(World& world);
void register_theme_picker(World& world, const KindHook& finish_button = {});
void register_credits(World& world);
void register_tour(World& world);
void register_settings_controls(World& world);
void register_list_screens(World& world);
void register_help_pages(World& world);

// ---- sections, each adding its objects to a room in creation order
void place_language_screen(Room& room);
void place_main_menu(Room& room);
// The screen map's frame of a screen: its backdrop and navigation control.
void place_tour_frame(Room& room);
void place_theme_picker_frame(Room& room);
void place_credits_frame(Room& room);
void place_settings_frame(Room& room);
void place_rhythm_list_frame(Room& room);
// What a screen shows in its frame.
void place_tour(Room& room);
void place_help_pages(Room& room);  // over the tour, after its own contents
void place_theme_picker(Room& room);
void place_credits(Room& room);
void place_settings(Room& room);  // board, shelf, toggles and the how-to button
void place_rhythm_list(Room& room);
void place_exit_screen(Room& room);

// The play screen's pieces that belong to the screen map.
inline constexpr std::string_view kMenuButton = "dil_secimi_tr_yap";
inline constexpr std::string_view kThemeLoader = "tema_ac";
// The back buttons that bring on their screen's contents.
inline constexpr std::string_view kThemesBack = "menu_geri_tema", kSettingsBack = "menu_geri",
                                  kRhythmListBack = "ritim_geri";
}  // namespace menus

}  // namespace tb
