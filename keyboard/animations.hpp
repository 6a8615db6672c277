#pragma once
// How the keyboard's veils fade.
#include "ui/listed.hpp"

namespace tb::keyboard {

// Every animated element of this folder with its behaviours; its screens make
// their elements with ui::element from it.
const ui::Animations& animations();

}  // namespace tb::keyboard
