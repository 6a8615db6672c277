// The thirteen touch note keys, one family built from kTouchKeys.
#include <array>

#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"

namespace tb::keyboard {
namespace {

constexpr int kRestTimer = 0;
constexpr double kPressedFrames = 10;
constexpr double kHighlightFrames = 2;

// Touches cut these voices' notes whatever voice is selected, so voices 1-4
// and 9 stay one note at a time even across a voice change.
constexpr std::array<int, 5> kTouchStops{9, 1, 4, 2, 3};

void stop_touch_list(World& world, bool with_voice_9) {
  for (int voice : kTouchStops) {
    if (voice == 9 && !with_voice_9) continue;
    for (std::string_view sample : stop_group(voice)) world.stop(sample);
  }
}

const TouchKey& key_of(World& world, const Object& o) { return row<TouchKey>(world.kind_of(o)); }

void show_pressed(World& world, Object& o) {
  world.set_picture(o, key_of(world, o).pressed);
  world.set_timer(o, kRestTimer, kPressedFrames);
}

void sound(World& world, const TouchKey& key, NotePath path, bool with_voice_9) {
  stop_touch_list(world, with_voice_9);
  play_note(world, natural_sample(selected_voice(world), key.note, path));
}

Kind touch_key_kind(const TouchKey& key) {
  Kind k;
  k.name = std::string(key.kind);
  k.sprite = std::string(key.rest);
  k.row = &key;
  const bool high_la = key.note == Note::high_la;
  if (high_la) {
    // The high La key answers a touch with a short sparkle instead of a held look.
    k.press = [](World& w, Object& o) {
      w.set_timer(o, kRestTimer, kHighlightFrames);
      w.set_picture(o, kWhiteGlows[static_cast<std::size_t>(w.random().below(3))]);
      sound(w, key_of(w, o), NotePath::touch_key, false);
    };
  } else {
    k.press = [](World& w, Object& o) { sound(w, key_of(w, o), NotePath::touch_key, true); };
    k.hold = show_pressed;
  }
  k.key_down.push_back({key.letter, show_pressed});
  k.key_press.push_back({key.letter, [](World& w, Object& o) {
                           sound(w, key_of(w, o), NotePath::letter_key, true);
                         }});
  k.timer[kRestTimer] = [](World& w, Object& o) { w.set_picture(o, key_of(w, o).rest); };
  return k;
}

}  // namespace

void register_touch_keys(World& world) {
  for (const TouchKey& key : kTouchKeys) world.define(touch_key_kind(key));
}

}  // namespace tb::keyboard
