// The on-screen keyboard surface, its key highlights, the black keys and the
// note-name label.
#include "engine/number.hpp"
#include "engine/world.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "state/app_state.hpp"

namespace tb::keyboard {
namespace {

constexpr double kGlowDepth = -1;  // just in front of the surface, under the black keys

template <std::size_t N>
std::string_view pick(World& world, const std::array<std::string_view, N>& looks) {
  return looks[static_cast<std::size_t>(world.random().below(static_cast<int>(N)))];
}

void draw_at(World& world, const Object& o, std::string_view picture, double x, double y) {
  world.draw_sprite(o, world.sprites().find(picture), 0, x, y, o.look);
}

Kind surface_kind() {
  Kind k;
  k.name = "o_ses_kontrol";
  k.create = [](World& w, Object& o) {
    for (const WhiteKey& key : kWhiteKeys)
      w.add_key_region(o, {key.left, kWhiteRegionTop, key.left + kWhiteWidth, kWhiteRegionTop + kWhiteHeight},
                       key.code);
    for (const BlackKey& key : kBlackKeys)
      w.add_key_region(o, {key.left, kBlackTop, key.left + kBlackWidth, kBlackTop + kBlackHeight}, key.code);
    prepare_selected_voice(w, o);
  };
  k.early = prepare_selected_voice;
  k.step = [](World& w, Object&) {
    for (const WhiteKey& key : kWhiteKeys)
      if (w.key_pressed(key.code)) w.create("o_le_kara", key.left, kWhiteImageTop);
    for (const BlackKey& key : kBlackKeys)
      if (w.key_pressed(key.code)) w.create("o_le_siyah", key.left + kBlackGlowDx, kBlackGlowTop);
  };
  k.draw = [](World& w, Object& o) {
    // A key pressed flashes for the one frame its code went down.
    for (const BlackKey& key : kBlackKeys)
      if (w.key_pressed(key.code)) draw_at(w, o, "bolsuk", key.left, kBlackTop);
    for (const WhiteKey& key : kWhiteKeys) draw_at(w, o, "bolsuk", key.left, kWhiteImageTop);
    for (const WhiteKey& key : kWhiteKeys) draw_at(w, o, "lee", key.left, kWhiteImageTop);
    for (const WhiteKey& key : kWhiteKeys)
      if (w.key_pressed(key.code)) draw_at(w, o, "le_kara", key.left, kWhiteImageTop);
  };
  return k;
}

Kind white_glow_kind() {
  Kind k;
  k.name = "o_le_kara";
  k.depth = kGlowDepth;
  k.create = [](World& w, Object& o) {
    w.set_picture(o, pick(w, kWhiteGlows));
    w.set_timer(o, 0, 100);
  };
  k.step = [](World&, Object& o) {
    o.look.depth -= 300;
    o.look.alpha -= 0.1;
  };
  k.timer[0] = [](World& w, Object& o) { w.remove(o); };
  return k;
}

Kind black_glow_kind() {
  Kind k;
  k.name = "o_le_siyah";
  k.depth = kGlowDepth;
  k.create = [](World& w, Object& o) {
    w.set_picture(o, pick(w, kBlackGlows));
    w.set_timer(o, 0, 10);
    w.set_timer(o, 1, 100);
    o.fields["soluyor"] = 0;
  };
  k.step = [](World&, Object& o) {
    o.look.depth -= 9000000000000000.0;
    if (same(o.fields.get("soluyor"), 1)) o.look.alpha -= 0.1;
  };
  k.timer[0] = [](World&, Object& o) { o.fields["soluyor"] = 1; };
  k.timer[1] = [](World& w, Object& o) { w.remove(o); };
  return k;
}

// The surface draws only white keys; the black keys stand in front of them
// and look pressed while their code is held.
Kind black_keys_kind() {
  Kind k;
  k.name = "siyah_tuslar";
  k.depth = -10;
  k.draw = [](World& w, Object& o) {
    for (const BlackKey& key : kBlackKeys)
      draw_at(w, o, w.key_held(key.code) ? "siyah_tus_kara" : "siyah_tus", key.left, kBlackTop);
  };
  return k;
}

Kind label_kind() {
  Kind k;
  k.name = "nota_duzen";
  k.sprite = "CD";
  k.depth = -20;
  k.create = [](World& w, Object&) { load(w, Field::notaduz); };
  k.step = [](World& w, Object& o) {
    const double style = app(w).notaduz;
    if (same(style, 0)) w.set_picture(o, "CD");
    else if (same(style, 1)) w.set_picture(o, "DORE");
  };
  return k;
}

}  // namespace

void register_surface(World& world) {
  world.define(surface_kind());
  world.define(white_glow_kind());
  world.define(black_glow_kind());
  world.define(black_keys_kind());
  world.define(label_kind());
}

}  // namespace tb::keyboard
