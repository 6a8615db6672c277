/*
 * Extends a defined room by copying it, appending placements and defining it again.
 */
#include "menus/filled_rooms.hpp"

#include <stdexcept>
#include <string>

namespace tb::menus {

void add_to_room(World& world, std::string_view room, std::initializer_list<Placement> placements) {
  const Room* found = world.find_room(room);
  // An unknown room name throws before anything is changed.
  if (!found) throw std::logic_error("no room " + std::string(room) + " to fill");
  Room r = *found;
  r.objects.insert(r.objects.end(), placements.begin(), placements.end());
  world.define_room(std::move(r));
}

}  // namespace tb::menus
