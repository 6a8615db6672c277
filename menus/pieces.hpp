#pragma once
// Pieces the menu screens share.
#include <string_view>

#include "engine/kind.hpp"
#include "ui/behaviours.hpp"

namespace tb {
class World;
}

namespace tb::menus {

// A screen element showing `picture` at `depth`.
Kind element_at(World& world, std::string_view name, std::string_view picture, double depth);

// A cue that creates `kind` at (dx, dy) from the creating element.
ui::Cue spawn_beside(World& world, double at, std::string_view kind, double dx, double dy);

}  // namespace tb::menus
