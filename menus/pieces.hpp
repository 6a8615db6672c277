#pragma once
// Pieces the menu screens share.
#include <string_view>

#include "engine/kind.hpp"
#include "ui/behaviours.hpp"

namespace tb {
class World;
}

namespace tb::menus {

// A cue that creates `kind` at (dx, dy) from the creating element.
ui::Cue spawn_beside(World& world, double at, std::string_view kind, double dx, double dy);

}  // namespace tb::menus
