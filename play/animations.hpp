#pragma once
// How the play screen's own effects move: glows, rings and the ribbon.
#include "ui/listed.hpp"

namespace tb::play {

// Every animated element of this folder with its behaviours; its screens make
// their elements with ui::element from it.
const ui::Animations& animations();

}  // namespace tb::play
