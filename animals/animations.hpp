#pragma once
// How the animals' elements move: the figures' exits, the faces' idle swaps, the turn's question and answer.
#include "ui/listed.hpp"

namespace tb::animals {

// Every animated element of this folder with its behaviours; its screens make
// their elements with ui::element from it.
const ui::Animations& animations();

}  // namespace tb::animals
