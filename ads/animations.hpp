#pragma once
// How the offers' elements move: pop-ins, the opening padlock, the balloons.
#include "ui/listed.hpp"

namespace tb::ads {

// Every animated element of this folder with its behaviours; its screens make
// their elements with ui::element from it.
const ui::Animations& animations();

}  // namespace tb::ads
