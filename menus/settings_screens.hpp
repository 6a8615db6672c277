#pragma once
// The sounds screen with its settings controls, the rhythm list and the help
// pages of the information screen.
#include <array>
#include <string_view>
#include <vector>

#include "engine/world.hpp"

namespace tb::menus {

void register_settings_controls(World& world);
void register_list_screens(World& world);
// Adds the help pages to the information screen as it stands: call it after
// the screen's own contents are defined.
void register_help_pages(World& world);

// Appends placements to a room already defined, after what it holds.
void add_to_room(World& world, std::string_view room, std::vector<Placement> placements);

// The eight kinds of the settings toggles, on and off.
const std::array<std::string_view, 8>& toggle_kinds();

}  // namespace tb::menus
