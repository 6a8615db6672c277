// The thirteen touch note keys, one family built from kTouchKeys.
#include <array>

#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "keyboard/voice_sounds.hpp"
#include "ui/listed.hpp"

namespace tb::keyboard {
namespace {

constexpr int kRestTimer = 0;
constexpr double kPressedFrames = 10;
constexpr double kHighlightFrames = 2;

// Touches cut these voices' notes whatever voice is selected, so voices 1-4
// and 9 stay one note at a time even across a voice change.
constexpr std::array<int, 5> kTouchStops{9, 1, 4, 2, 3};

void stop_touch_list(World& world, const VoiceSounds& sounds, bool with_voice_9) {
  for (int voice : kTouchStops) {
    if (voice == 9 && !with_voice_9) continue;
    for (SoundId sample : sounds.stop_group(voice)) world.stop(sample);
  }
}

const TouchKey& key_of(World& world, const Object& o) { return row<TouchKey>(world.kind_of(o)); }

// The pictures a touch key's handlers show.
struct TouchKeyLooks {
  Picture rest, pressed;
  std::array<Picture, kWhiteGlows.size()> sparkles;
};

void sound(World& world, const VoiceSounds& sounds, const TouchKey& key, NotePath path, bool with_voice_9) {
  stop_touch_list(world, sounds, with_voice_9);
  play_note(world, sounds.natural(selected_voice(world), key.note, path));
}

Kind touch_key_kind(World& world, const TouchKey& key, const Sounds& sounds) {
  Kind k = ui::element(world, key.kind, key.rest);
  k.row = &key;
  const TouchKeyLooks looks{world.picture(key.rest), world.picture(key.pressed), world.pictures(kWhiteGlows)};
  auto show_pressed = [looks](World& w, Object& o) {
    w.set_picture(o, looks.pressed);
    w.set_timer(o, kRestTimer, kPressedFrames);
  };
  if (key.note == Note::high_la) {
    // The high La key answers a touch with a short sparkle instead of a held look.
    k.press = [looks, sounds](World& w, Object& o) {
      w.set_timer(o, kRestTimer, kHighlightFrames);
      w.set_picture(o, looks.sparkles[static_cast<std::size_t>(w.random().below(3))]);
      sound(w, *sounds, key_of(w, o), NotePath::touch_key, false);
    };
  } else {
    k.press = [sounds](World& w, Object& o) { sound(w, *sounds, key_of(w, o), NotePath::touch_key, true); };
    k.hold = show_pressed;
  }
  k.key_down.push_back({key.letter, show_pressed});
  k.key_press.push_back({key.letter, [sounds](World& w, Object& o) {
                           sound(w, *sounds, key_of(w, o), NotePath::letter_key, true);
                         }});
  claim_timer(k, kRestTimer, "touch key rest look") = [looks](World& w, Object& o) {
    w.set_picture(o, looks.rest);
  };
  return k;
}

}  // namespace

void register_touch_keys(World& world, const Sounds& sounds) {
  for (const TouchKey& key : kTouchKeys) world.define(touch_key_kind(world, key, sounds));
}

}  // namespace tb::keyboard
