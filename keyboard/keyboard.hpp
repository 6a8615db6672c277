#pragma once
// The keyboard: touch note keys, the on-screen keyboard surface, the note
// players and the first form of the play screen `arkaplan`.

#include <memory>

namespace tb {

class World;

// Defines every keyboard kind and the room `arkaplan`.
void register_keyboard(World& world);

namespace keyboard {
class VoiceSounds;
using Sounds = std::shared_ptr<const VoiceSounds>;
void register_touch_keys(World& world, const Sounds& sounds);
void register_surface(World& world, const Sounds& sounds);
void register_players(World& world, const Sounds& sounds);
void register_play_room(World& world);
}  // namespace keyboard

}  // namespace tb
