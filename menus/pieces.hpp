#pragma once
// A piece the menu screens share.
#include <string>

#include "ui/behaviours.hpp"

namespace tb::menus {

// A cue that creates `kind` at (dx, dy) from the creating element.
ui::Cue spawn_beside(double at, std::string kind, double dx, double dy);

}  // namespace tb::menus
