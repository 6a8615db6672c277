#pragma once
// The keyboard: touch note keys, the on-screen keyboard surface, the note
// players and the first form of the play screen `arkaplan`.

namespace tb {

class World;

// Defines every keyboard kind and the room `arkaplan`.
void register_keyboard(World& world);

namespace keyboard {
void register_touch_keys(World& world);
void register_surface(World& world);
void register_players(World& world);
void register_play_room(World& world);
}  // namespace keyboard

}  // namespace tb
