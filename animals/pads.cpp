// The six percussion pads and the animal figures they bring on.
#include <string>
#include <vector>

#include "animals/animals.hpp"
#include "animals/animations.hpp"
#include "animals/sections.hpp"
#include "animals/sound_table.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"

namespace tb::animals {
namespace {

// One copy per world, filled by register_pads. The pads' hooks fetch it through pad_looks when
// they run, so it must be filled before the first pad is created, not before its kind is built.
struct PadLooks {
  ui::ThemedPictures rest{}, lit{};
  std::vector<KindId> figures;  // all six, which every press clears
};
PadLooks& pad_looks(World& w) { return w.get<PadLooks>(); }

Kind pad_kind(World& world, const PadSound& pad) {
  Kind k = ui::element(world, animations(), pad.pad, kPadDefault);
  std::vector<SoundId> clips;
  // A single-clip pad has an empty second slot; dropping it here keeps the press's random index on
  // real clips, so one clip leaves only index 0.
  for (std::string_view c : pad.clips)
    if (!c.empty()) clips.push_back(world.sound_id(c));
  const KindId figure = world.kind_id(pad.figure);
  chain(k.create, [loads_theme = pad.pad == kThemeLoadingPad, clips](World& w, Object& o) {
    // The theme is loaded before set_themed, since the look depends on it.
    if (loads_theme) load(w, Field::temas);
    ui::set_themed(w, o, pad_looks(w).rest);
    w.prepare_sounds(clips);
  });
  chain(k.press, [clips, lit = pad.lit_frames, figure](World& w, Object& o) {
    // Every clip of the pad stops first, so the monkey's two never sound together.
    for (SoundId c : clips) w.stop(c);
    w.play(clips[static_cast<std::size_t>(w.random().below(static_cast<int>(clips.size())))], 1, false);
    ui::set_themed(w, o, pad_looks(w).lit);
    w.set_timer(o, kPadLitTimer, lit);
    // This clears the pad's own figure too, so a repeated press starts a new one and figures never
    // pile up on the shared spot.
    for (KindId f : pad_looks(w).figures) w.remove_every(f);
    w.create(figure, play::layout::kFigureSpot.x, play::layout::kFigureSpot.y);
  });
  chain(k.hold, [](World& w, Object&) { end_turn(w); });
  chain(claim_timer(k, kPadLitTimer, "pad's lit look"),
        [](World& w, Object& o) { ui::set_themed(w, o, pad_looks(w).rest); });
  return k;
}

// The figure's exit is the one ui/ lists for its name.
Kind figure_kind(World& world, const Figure& f) {
  Kind k = ui::element(world, animations(), f.kind, f.tr);
  ui::language_picture_once(world, k, f.tr, f.en);
  chain(k.create, [](World& w, Object& o) {
    o.look.image_speed = kFigureSpeed;
    // Taken from the kind's depth rather than the object's current one, so the lift is applied
    // once however often this runs.
    o.look.depth = w.kind_of(o).depth - kFigureLift;
  });
  return k;
}

}  // namespace

void register_pads(World& world) {
  PadLooks& looks = pad_looks(world);
  world.registering("animal pads");
  looks.rest = world.pictures(kPadRest);
  looks.lit = world.pictures(kPadLit);
  for (const Figure& f : kFigures) {
    // A figure missing from this list would stay on screen when another pad is pressed.
    looks.figures.push_back(world.kind_id(f.kind));
    world.define(figure_kind(world, f));
  }
  for (const PadSound& p : pad_sounds()) world.define(pad_kind(world, p));
}

}  // namespace tb::animals
