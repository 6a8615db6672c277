#pragma once
// The three parts register_animals puts together.
namespace tb {
class World;
}

namespace tb::animals {

void register_faces(World& world);
void register_pads(World& world);
void register_turn(World& world);

}  // namespace tb::animals
