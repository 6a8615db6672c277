// The rhythm section's controls: tempo, intro, start and stop.
#include "rhythm/controls.hpp"

#include <string>

#include "engine/world.hpp"
#include "play/dressing.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"

namespace tb::rhythm {

// ---------------------------------------------------------------- sound operations

void start_tempo(World& world, Tempo tempo) {
  world.stop_all();
  std::string_view loop = tempo_loop(app(world).ritim, tempo);
  if (!loop.empty()) world.play(world.sound_id(loop), kPriority, true);
}

void start_intro(World& world, Object& intro_button) {
  world.stop_all();
  const RhythmRow* row = rhythm_row(app(world).ritim);
  if (!row || row->intro.empty()) {
    world.set_timer(intro_button, kIntro.timer, 0);
    return;
  }
  world.play(world.sound_id(row->intro), kPriority, row->intro_loops);
  world.set_timer(intro_button, kIntro.timer, row->intro_frames);
}

void end_intro(World& world) {
  const RhythmRow* row = rhythm_row(app(world).ritim);
  if (row && !row->after_intro.empty()) world.play(world.sound_id(row->after_intro), kPriority, true);
}

void cancel_intro(World& world) {
  world.each(kIntro.kind, [&world](Object& o) { world.set_timer(o, kIntro.timer, 0); });
}

namespace {

struct RhythmButtons {
  std::vector<std::string> kinds;
};

// ---------------------------------------------------------------- shared steps

Kind element(World& world, std::string_view name, std::string_view picture) {
  return ui::element(world, name, picture);
}

void set_look(World& world, std::string_view kind, std::string_view picture) {
  world.each(kind, [&](Object& o) { world.set_picture(o, world.picture(picture)); });
}

void light_speed(World& world, std::string_view kind, double speed) {
  world.each(kind, [speed](Object& o) { o.look.image_speed = speed; });
}

void tint_signal(World& world, std::uint32_t tint) {
  world.each(play::kSignal, [tint](Object& o) {
    o.look.tint = tint;
    o.look.alpha = 1;
  });
}

// The stop button takes the slot without its creation action.
void swap_to_stop(World& world) {
  world.each(kStartButton.kind, [&world](Object& o) { world.replace(o, kStopButton.kind, false); });
}

void show_playing(World& world) {
  swap_to_stop(world);
  tint_signal(world, kPlayingTint);
}

// ---------------------------------------------------------------- tempo buttons

const TempoButton& button_of(World& world, const Object& o) { return row<TempoButton>(world.kind_of(o)); }

// A tempo press, and the medium start that a rhythm button arms: the rhythm
// restarts at this tempo and the screen shows it playing.
void start_at(World& world, const TempoButton& chosen, bool hide_hint) {
  if (hide_hint) world.each(kRhythmHint.kind, [](Object& o) { o.look.alpha = 0; });
  cancel_intro(world);
  world.stop_all();
  light_speed(world, play::kLightStrip, chosen.light_speed);
  light_speed(world, play::kTempoLight, chosen.light_speed);
  show_playing(world);
  for (const TempoButton& b : kTempoButtons) set_look(world, b.kind, &b == &chosen ? b.lit : b.normal);
  start_tempo(world, chosen.tempo);
}

Kind tempo_button_kind(World& world, const TempoButton& b) {
  Kind k = element(world, b.kind, b.normal);
  k.row = &b;
  // Only the medium press leaves the rhythm hint showing.
  chain(k.press, [](World& w, Object& o) {
    const TempoButton& me = button_of(w, o);
    start_at(w, me, me.tempo != Tempo::medium);
  });
  if (b.tempo == Tempo::medium)
    chain(k.timer[kMediumStartTimer], [](World& w, Object& o) { start_at(w, button_of(w, o), true); });
  return k;
}

// ---------------------------------------------------------------- intro button

Kind intro_kind(World& world) {
  Kind k = element(world, kIntro.kind, kIntro.idle);
  chain(k.create, [](World& w, Object& o) {
    o.look.image_speed = kIntro.idle_speed;
    app(w).ritim = 0;
  });
  chain(k.press, [](World& w, Object& o) {
    w.stop_all();
    set_look(w, kScreen.kind, kScreenPlaying);
    light_speed(w, play::kTempoLight, 0.1);
    show_playing(w);
    start_intro(w, o);
    // The lit look takes over the idle one's animation frame.
    o.look.sprite = &w.sprites().get(kIntro.lit);
    o.look.image_speed = kIntro.lit_speed;
  });
  chain(k.timer[static_cast<std::size_t>(kIntro.timer)], [](World& w, Object& o) {
    end_intro(w);
    w.set_picture(o, w.picture(kIntro.idle));
    for (const TempoButton& b : kTempoButtons)
      set_look(w, b.kind, b.tempo == Tempo::medium ? b.lit : b.normal);
  });
  return k;
}

// ---------------------------------------------------------------- start/stop slot

Kind start_kind(World& world) {
  Kind k = element(world, kStartButton.kind, kStartButton.default_look);
  chain(k.create, [](World& w, Object& o) {
    app(w).temas = 0;
    load(w, Field::temas);
    std::string_view look = ui::themed(kStartButton.looks, app(w).temas);
    if (!look.empty()) w.set_picture(o, w.picture(look));
  });
  // The press begins the guessing turn, which is not on the screen yet.
  return k;
}

Kind stop_kind(World& world) {
  Kind k = element(world, kStopButton.kind, kStopButton.default_look);
  chain(k.create, [](World&, Object& o) { o.look.image_speed = kStopSpeed; });
  chain(k.step, [](World& w, Object& o) { ui::keep_look(w, o, ui::themed(kStopButton.looks, app(w).temas)); });
  chain(k.press, [](World& w, Object& o) {
    w.stop_all();
    cancel_intro(w);
    w.create(play::kFadingRing, o.x + kRingDx, o.y + kRingDy);
    light_speed(w, play::kTempoLight, 0);
    w.each(play::kRing, [](Object& ring) { ring.look.alpha = 0; });
    tint_signal(w, kIdleTint);
    w.replace(o, kStartButton.kind, true);
    std::string_view idle = ui::themed(kRhythmButtonIdle, app(w).temas);
    if (!idle.empty())
      for (const std::string& r : w.get<RhythmButtons>().kinds) set_look(w, r, idle);
    w.remove_every(play::kRhythmParticle);
    w.remove_every(play::kRhythmGlow);
  });
  return k;
}

}  // namespace

void rest_for_choice(World& world) {
  for (const TempoButton& b : kTempoButtons)
    if (b.tempo == Tempo::medium) world.each(b.kind, [&world](Object& o) { world.set_timer(o, kMediumStartTimer, 1); });
  tint_signal(world, kIdleTint);
  world.each(kStopButton.kind, [&world](Object& o) { world.replace(o, kStartButton.kind, false); });
  for (const TempoButton& b : kTempoButtons) set_look(world, b.kind, b.normal);
  cancel_intro(world);
  world.stop_all();
}

void add_rhythm_button(World& world, std::string_view kind) {
  world.get<RhythmButtons>().kinds.emplace_back(kind);
}

void register_controls(World& world) {
  for (const TempoButton& b : kTempoButtons) world.define(tempo_button_kind(world, b));
  world.define(intro_kind(world));
  world.define(start_kind(world));
  world.define(stop_kind(world));
  for (const Plain& p : {kRhythmHint, kScreen}) world.define(element(world, p.kind, p.look));
}

}  // namespace tb::rhythm
