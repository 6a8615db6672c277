// The thirteen touch note keys, one family built from kTouchKeys.
#include <array>
#include <vector>

#include "engine/world.hpp"
#include "keyboard/animations.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "keyboard/voice_sounds.hpp"
#include "ui/listed.hpp"

namespace tb::keyboard {
namespace {

constexpr int kRestTimer = 0;
constexpr double kPressedFrames = 10;
constexpr double kHighlightFrames = 2;
// In front of the surface's own white keys, behind its highlights and the black keys.
constexpr double kTouchKeyDepth = -0.5;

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

// The key's picture less every key region of the surface: above the white
// regions and around the black ones, so no touch reaches both a touch key and
// a region. Relative to the key's position, as hit parts are.
std::vector<Rect> touch_key_parts(const World& world, const Object& o) {
  std::vector<Rect> shape{world.hit_area(o)};
  for (const KeyRegionRow& region : surface_regions()) shape = subtract(shape, region.area);
  for (Rect& part : shape) part = {part.l - o.x, part.t - o.y, part.r - o.x, part.b - o.y};
  // A key all under regions keeps one empty part, which answers no touch.
  if (shape.empty()) shape.push_back({});
  return shape;
}

bool surface_draws(Note note) {
  for (const WhiteKey& white : kWhiteKeys)
    if (white.note == note) return true;
  return false;
}

Kind touch_key_kind(World& world, const TouchKey& key, const Sounds& sounds) {
  Kind k = ui::element(world, animations(), key.kind, key.rest);
  k.row = &key;
  k.depth = kTouchKeyDepth;
  chain(k.create, [](World& w, Object& o) { o.hit_parts = touch_key_parts(w, o); });
  // The surface draws its backing under the twelve keys it has; high La,
  // which it has not, brings the same backing for its free corner, and at
  // rest or pressed fills that corner in so it reads as one whole key.
  if (!surface_draws(key.note))
    k.draw = [backing = world.picture("bolsuk"), rest = world.picture(key.rest), pressed = world.picture(key.pressed),
              fill = world.picture("incela_kose"), fill_pressed = world.picture("incela_kose_kara")](World& w,
                                                                                                    Object& o) {
      w.draw_sprite(o, backing, 0, o.x, o.y, o.look);
      w.draw_self(o);
      if (o.look.sprite == w.sprite(rest)) w.draw_sprite(o, fill, 0, o.x, o.y, o.look);
      if (o.look.sprite == w.sprite(pressed)) w.draw_sprite(o, fill_pressed, 0, o.x, o.y, o.look);
    };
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
  // The same key played through its region's code (or a physical key with
  // that code) looks pressed too; the code's player sounds it.
  k.key_down.push_back({code_of(key.note), show_pressed});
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
