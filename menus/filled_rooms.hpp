#pragma once
// The theme picker, the credits screen and the guided tour: each fills the
// room the screen map holds for it (its navigation control and backdrop).
#include <initializer_list>
#include <string_view>

#include "engine/world.hpp"

namespace tb::menus {

void register_theme_picker(World& world);
void register_credits(World& world);
void register_tour(World& world);

// Adds placed elements to a room already defined, after its own.
void add_to_room(World& world, std::string_view room, std::initializer_list<Placement> placements);

}  // namespace tb::menus
