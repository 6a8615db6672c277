#pragma once
// The sounds screen with its settings controls, the rhythm list and the help
// pages of the information screen.
#include <array>
#include <string_view>

namespace tb {
class World;
}

namespace tb::menus {

void register_settings_controls(World& world);
void register_list_screens(World& world);
// Adds the help pages to the information screen as it stands: call it after
// the screen's own contents are defined.
void register_help_pages(World& world);

// The eight kinds of the settings toggles, on and off.
const std::array<std::string_view, 8>& toggle_kinds();

}  // namespace tb::menus
