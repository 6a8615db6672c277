#pragma once
// The settings toggles, as the settings screen's controls and list screens share them.
#include <array>
#include <string_view>

namespace tb::menus {

// The eight kinds of the settings toggles, on and off.
const std::array<std::string_view, 8>& toggle_kinds();

}  // namespace tb::menus
