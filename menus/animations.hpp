#pragma once
// How the menus' elements move: boards and buttons pop in, titles fade in, eyes blink, credits fall.
#include "ui/listed.hpp"

namespace tb::menus {

// Every animated element of this folder with its behaviours; its screens make
// their elements with ui::element from it.
const ui::Animations& animations();

}  // namespace tb::menus
