/*
 * Runs the three section registrations: faces, then pads, then the turn.
 */
#include "animals/animals.hpp"

#include "animals/sections.hpp"

namespace tb::animals {

void register_animals(World& world) {
  register_faces(world);
  register_pads(world);
  register_turn(world);
}

}  // namespace tb::animals
