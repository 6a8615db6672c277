/*
 * Holds the lookups that the keyboard's kinds share, and registers those kinds. The selected voice
 * is read from the app state on each call, so a change needs no notification. Registration
 * resolves the sounds once and hands the same shared set to the touch keys, the surface and the
 * players.
 */
#include "engine/number.hpp"
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "keyboard/voice_sounds.hpp"
#include "state/app_state.hpp"

namespace tb::keyboard {

// Turns left, top and size into edges: the white key at 10 becomes (10, 410, 70, 570).
std::vector<KeyRegionRow> surface_regions() {
  std::vector<KeyRegionRow> regions;
  for (const WhiteKey& key : kWhiteKeys)
    regions.push_back({{key.left, kWhiteRegionTop, key.left + kWhiteWidth, kWhiteRegionTop + kWhiteHeight}, key.code});
  for (const BlackKey& key : kBlackKeys)
    regions.push_back({{key.left, kBlackTop, key.left + kBlackWidth, kBlackTop + kBlackHeight}, key.code});
  return regions;
}

int code_of(Note note) {
  for (const CodeNote& entry : kCodeNotes)
    if (entry.note == note) return entry.code;
  return 0;
}

int selected_voice(World& world) {
  const double nota = app(world).nota;
  for (int voice = 1; voice <= kVoiceCount; ++voice)
    if (same(nota, voice)) return voice;
  return 0;
}

void prepare_selected_voice(World& world, Object& keyboard, const VoiceSounds& sounds) {
  static const FieldId prepared = field_id("keyboard.prepared_voice");
  const int voice = selected_voice(world);
  // Voice 0 leaves the stored number alone, so going from 3 to 0 and back to 3 prepares nothing
  // again.
  if (voice == 0 || same(keyboard.fields.get(prepared), voice)) return;
  keyboard.fields[prepared] = voice;
  world.prepare_sounds(sounds.voice(voice));
}

void play_note(World& world, SoundId sample) {
  if (sample) world.play(sample, 1, false);
}

}  // namespace tb::keyboard

namespace tb {

void register_keyboard(World& world) {
  const keyboard::Sounds sounds = keyboard::VoiceSounds::resolve(world);
  keyboard::register_touch_keys(world, sounds);
  keyboard::register_surface(world, sounds);
  keyboard::register_players(world, sounds);
  keyboard::register_bed(world);
}

}  // namespace tb
