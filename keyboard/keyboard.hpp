#pragma once
// The keyboard: touch note keys, the on-screen keyboard surface and the note
// players, which the play screen `arkaplan` places (play/).

namespace tb {

class World;

// Defines every keyboard kind.
void register_keyboard(World& world);

namespace keyboard {
void register_touch_keys(World& world);
void register_surface(World& world);
void register_players(World& world);
void register_bed(World& world);
}  // namespace keyboard

}  // namespace tb
