#pragma once
// The screens around the play screen: the screen map and its navigation
// controls, the language screen, the main menu and the rooms whose contents
// come later (tour, theme picker, credits, sounds screen, rhythm list, exit).

namespace tb {

class World;

// Defines every menu kind and room, and the menu button and theme loader the
// play screen holds.
void register_menus(World& world);

namespace menus {
void register_navigation(World& world);
void register_language_screen(World& world);
void register_main_menu(World& world);
void register_map_rooms(World& world);
}  // namespace menus

}  // namespace tb
