// The dressing kinds with their looks and their own behaviours; what else
// moves them is set by the sections that act on them and by each kind's
// animation in play/animations.cpp.
#include "play/dressing.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "play/animations.hpp"
#include "play/layout.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/themed.hpp"

namespace tb::play {
namespace {



// The creation action every row shares: depth, themed look, then speed and alpha.
void dress(Kind& k, World& world, const Dressing& d) {
  ui::ThemedPictures looks{};
  if (!d.themed[0].empty()) looks = world.pictures(d.themed);
  chain(k.create, [&d, looks](World& w, Object& o) {
    o.look.depth -= d.lowered;
    ui::set_themed(w, o, looks);
    if (d.speed) o.look.image_speed = *d.speed;
    if (d.hidden) o.look.alpha = 0;
  });
}

// Every frame the logo shows the theme's picture in the language chosen; a
// picture it already shows keeps running.
void logo(World& world, Kind& k) {
  std::array<std::array<Picture, 2>, 4> looks{};
  for (std::size_t i = 0; i < kLogoLooks.size(); ++i)
    looks[i] = {world.picture(kLogoLooks[i].tr), world.picture(kLogoLooks[i].en)};
  chain(k.step, [looks](World& w, Object& o) {
    const AppState& a = app(w);
    const std::array<Picture, 2> theme = ui::themed(looks, a.temas);
    for (std::size_t lang = 0; lang < theme.size(); ++lang)
      if (same(a.dil, static_cast<double>(lang))) ui::keep_look(w, o, theme[lang]);
  });
}

void tempo_light(World& world, Kind& k) {
  chain(k.create, [](World& w, Object& o) { w.set_timer(o, 0, kTempoLightStillAfter); });
  claim_timer(k, 0, "tempo light still") = [still = world.picture(kTempoLightStill)](World& w, Object& o) {
    w.set_picture(o, still);
    o.look.image_speed = 0;
  };
}

// The moving layer rises (its slide in play/animations.cpp) until it meets the band above
// the screen, then a fresh one starts from below.
void moving_layer(World& world, Kind& k) {
  k.collide.push_back({std::string(kLayerBarrier), [self = world.kind_id(kMovingLayer)](World& w, Object& o, Object&) {
                         w.create(self, kMovingLayerStart.x, kMovingLayerStart.y);
                         w.remove(o);
                       }});
}

// A small closed loop round the place it stands, so the restart at its end
// is no jump.
void signal(World& world, Kind& k) {
  std::vector<Point> loop;
  constexpr int kSteps = 16;
  constexpr double kRadius = 5;
  for (int i = 0; i <= kSteps; ++i) {
    const double a = 2 * std::numbers::pi * i / kSteps;
    loop.push_back({kRadius * std::sin(a), kRadius * (1 - std::cos(a))});
  }
  world.paths().add({std::string(kSignalPath), loop});
  ui::path_move(world, k, {.path = std::string(kSignalPath), .speeds = {kSignalSpeed}, .end = PathEnd::restart});
}

// The replacement starts the other kind at speed 1; the toggle keeps the
// speed it had, so only `baslar_cal`'s own creation action changes it.
void swap_keeping_speed(World& w, Object& o, KindId to, bool run_create) {
  const double speed = o.look.image_speed;
  w.replace(o, to, false);
  o.look.image_speed = speed;
  if (run_create && w.kind(to).create) w.kind(to).create(w, o);
}

void toggle_on(World& world, Kind& k) {
  chain(k.create, [](World& w, Object& o) {
    o.look.image_speed = kToggleSpeed;
    w.set_timer(o, 0, kToggleOpensAfter);
  });
  claim_timer(k, 0, "picture toggle opens") = [open = world.picture(kToggleOpen)](World& w, Object& o) {
    w.set_picture(o, open);
  };
  chain(k.press, [off = world.kind_id(kToggleOff)](World& w, Object& o) { swap_keeping_speed(w, o, off, true); });
}

void toggle_off(World& world, Kind& k) {
  chain(k.press, [on = world.kind_id(kToggleOn)](World& w, Object& o) { swap_keeping_speed(w, o, on, true); });
}

}  // namespace

void register_dressing(World& world) {
  world.registering("dressing");
  for (const Dressing& d : kDressing) {
    Kind k = ui::element(world, animations(), d.kind, d.look);
    k.depth = d.depth;
    k.row = &d;
    dress(k, world, d);
    if (d.kind == kLayerBarrier) k.visible = false;  // a place to meet, never drawn
    if (d.kind == kLogo) logo(world, k);
    if (d.kind == kTempoLight) tempo_light(world, k);
    if (d.kind == kMovingLayer) moving_layer(world, k);
    if (d.kind == kSignal) signal(world, k);
    if (d.kind == kToggleOn) toggle_on(world, k);
    if (d.kind == kToggleOff) toggle_off(world, k);
    world.define(std::move(k));
  }
}

void place_dressing(Room& room) {
  room.add(kBackground, {0, 0});
  room.add(kMovingLayer, kMovingLayerStart);
  room.add(kFrontLayer, {0, 0});
  room.add(kLayerBarrier, layout::kLayerBarrier);
  room.add(kLogo, layout::kLogo);
  room.add(kPictureFrame, layout::kInstrumentPicture);
  room.add(kVoiceScreen, layout::kVoiceScreen);
  room.add(kRhythmScreen, layout::kRhythmScreen);
  room.add(kToggleOn, layout::kPictureToggle);
}


}  // namespace tb::play
