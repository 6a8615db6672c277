#pragma once
// The keyboard: touch note keys, the on-screen keyboard surface and the note
// players, and where they stand on the play screen `arkaplan` (place_keyboard).

#include <memory>

namespace tb {

class World;
struct Room;

// Defines every keyboard kind.
void register_keyboard(World& world);

namespace keyboard {
class VoiceSounds;
using Sounds = std::shared_ptr<const VoiceSounds>;
void register_touch_keys(World& world, const Sounds& sounds);
void register_surface(World& world, const Sounds& sounds);
void register_players(World& world, const Sounds& sounds);
void register_bed(World& world);
// The keyboard's objects on the play screen, in creation order.
void place_keyboard(Room& room);
}  // namespace keyboard

}  // namespace tb
