#pragma once
// The splash screen `giris1`: panels open out of black, a logo spins in and
// comes to rest, lights come up, and 300 frames after entry the play screen.

namespace tb {

class World;
struct Room;

void register_startup(World& world);
// The splash's objects, in creation order.
void place_splash(Room& room);

}  // namespace tb
