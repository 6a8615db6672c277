#include "engine/number.hpp"
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "keyboard/voice_sounds.hpp"
#include "state/app_state.hpp"

namespace tb::keyboard {

int selected_voice(World& world) {
  const double nota = app(world).nota;
  for (int voice = 1; voice <= kVoiceCount; ++voice)
    if (same(nota, voice)) return voice;
  return 0;
}

void play_note(World& world, SoundId sample) {
  if (sample) world.play(sample, 1, false);
}

}  // namespace tb::keyboard

namespace tb {

void register_keyboard(World& world) {
  const keyboard::Sounds sounds = keyboard::VoiceSounds::resolve(world);
  keyboard::register_touch_keys(world, sounds);
  keyboard::register_surface(world);
  keyboard::register_players(world, sounds);
  keyboard::register_play_room(world);
}

}  // namespace tb
