#pragma once
// How the splash's elements move: panels slide open, lights fade up, the logo spins in.
#include "ui/listed.hpp"

namespace tb::startup {

// Every animated element of this folder with its behaviours; its screens make
// their elements with ui::element from it.
const ui::Animations& animations();

}  // namespace tb::startup
