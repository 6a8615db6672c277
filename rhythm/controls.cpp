// The rhythm section's controls: tempo, intro, start and stop.
#include "rhythm/controls.hpp"

#include <vector>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "play/dressing.hpp"
#include "play/effects.hpp"
#include "play/layout.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"

namespace tb::rhythm {
namespace {

constexpr std::size_t kTempos = kTempoButtons.size();

// Slow is 0, medium 1 and fast 2, the order of RowSounds::loop and of kTempoButtons. RhythmRow
// names its medium loop first, so its field order must not be used as an index.
std::size_t tempo_index(Tempo t) { return t == Tempo::slow ? 0 : t == Tempo::medium ? 1 : 2; }

// The rhythm table's sounds as handles, row by row; none where nothing sounds.
struct RowSounds {
  std::array<SoundId, kTempos> loop;  // slow, medium, fast
  SoundId intro, after_intro;
};

// Every name the controls use, resolved when they are registered and kept
// with the world, so the sound operations and handlers look nothing up.
struct Section {
  std::vector<RowSounds> rows;  // in the table's order
  // This array, normal and lit share the index of kTempoButtons; tempo_button_kind fills one slot
  // of each per button.
  std::array<KindId, kTempos> tempo_kinds{};
  std::array<Picture, kTempos> normal{}, lit{};
  KindId intro{}, start{}, stop{}, hint{}, screen{};
  KindId signal{}, strip{}, light{}, ring{}, fading_ring{}, particle{}, glow{};
  Picture intro_idle, intro_lit, screen_playing;
  ui::ThemedPictures start_looks{}, stop_looks{};
  std::vector<KindId> rhythm_buttons;
  ui::ThemedPictures rhythm_idle{};
};

Section& section(World& world) { return world.get<Section>(); }

// The row's distance from the start of the table is its index in Section::rows, so the third row
// reads rows[2]. This holds only while resolve_sounds has pushed one entry per table row in the
// same order.
const RowSounds* row_sounds(World& world, double ritim) {
  const RhythmRow* row = rhythm_row(ritim);
  if (!row) return nullptr;
  return &section(world).rows[static_cast<std::size_t>(row - rhythm_rows().data())];
}

// An empty name becomes an empty handle without a lookup; play_loop and start_intro test for it.
SoundId named(World& world, std::string_view name) { return name.empty() ? SoundId{} : world.sound_id(name); }

void resolve_sounds(World& world, Section& s) {
  world.registering("rhythm table");
  for (const RhythmRow& row : rhythm_rows())
    s.rows.push_back({{named(world, row.slow), named(world, row.medium), named(world, row.fast)},
                      named(world, row.intro),
                      named(world, row.after_intro)});
}

// The chosen rhythm's sounds are made ready when the choice changes, so the
// first loop a control starts sounds at once.
void prepare_chosen_rhythm(World& world, Object& o) {
  static const FieldId prepared = field_id("rhythm.prepared");
  const RhythmRow* row = rhythm_row(app(world).ritim);
  // The intro button's own fields remember the last number prepared, so further calls with an
  // unchanged ritim stop here. With no row for ritim the remembered number stays as it was.
  if (!row || same(o.fields.get(prepared), row->number)) return;
  o.fields[prepared] = row->number;
  const RowSounds& r = *row_sounds(world, row->number);
  // Some of the five handles may be empty, because a row need not name every sound.
  const std::array<SoundId, 5> sounds{r.loop[0], r.loop[1], r.loop[2], r.intro, r.after_intro};
  world.prepare_sounds(sounds);
}

void play_loop(World& world, SoundId sound, bool loop = true) {
  if (sound) world.play(sound, kPriority, loop);
}

}  // namespace

// ---------------------------------------------------------------- sound operations

void start_tempo(World& world, Tempo tempo) {
  // Stopping comes before the lookup, so a ritim without a row, or a row without this tempo,
  // leaves silence and not the previous loop.
  world.stop_all();
  if (const RowSounds* row = row_sounds(world, app(world).ritim)) play_loop(world, row->loop[tempo_index(tempo)]);
}

void start_intro(World& world, Object& intro_button) {
  world.stop_all();
  const RhythmRow* row = rhythm_row(app(world).ritim);
  const RowSounds* sounds = row_sounds(world, app(world).ritim);
  // row_sounds returns null exactly when rhythm_row does, so testing row first also guards the
  // dereference of sounds.
  if (!row || !sounds->intro) {
    world.set_timer(intro_button, kIntro.timer, 0);
    return;
  }
  play_loop(world, sounds->intro, row->intro_loops);
  // When this runs out, the intro button's claimed timer calls end_intro. It is armed on the
  // object passed in, while cancel_intro disarms it on every object of the intro kind.
  world.set_timer(intro_button, kIntro.timer, row->intro_frames);
}

void end_intro(World& world) {
  if (const RowSounds* row = row_sounds(world, app(world).ritim)) play_loop(world, row->after_intro);
}

void cancel_intro(World& world) {
  world.each(section(world).intro, [&world](Object& o) { world.set_timer(o, kIntro.timer, 0); });
}

void add_rhythm_button(World& world, KindId kind) {
  Section& s = section(world);
  // The idle looks are resolved along with the first button, so without rhythm buttons this lookup
  // is not made. The list must receive each kind once, since the stop press walks it from end to
  // end.
  if (s.rhythm_buttons.empty()) s.rhythm_idle = world.pictures(kRhythmButtonIdle);
  s.rhythm_buttons.push_back(kind);
}

namespace {

// ---------------------------------------------------------------- shared steps

void set_look(World& world, KindId kind, Picture picture) {
  world.each(kind, [&](Object& o) { world.set_picture(o, picture); });
}

void light_speed(World& world, KindId kind, double speed) {
  world.each(kind, [speed](Object& o) { o.look.image_speed = speed; });
}

// Alpha goes back to 1 as well, so a signal that had faded out is visible again in its new tint.
void tint_signal(World& world, std::uint32_t tint) {
  world.each(section(world).signal, [tint](Object& o) {
    o.look.tint = tint;
    o.look.alpha = 1;
  });
}

// The stop button takes the slot without its creation action.
void show_playing(World& world) {
  const Section& s = section(world);
  // If the stop button already holds the slot there is no start object to replace, so a second
  // tempo press only sets the tint again.
  world.each(s.start, [&](Object& o) { world.replace(o, s.stop, false); });
  tint_signal(world, kPlayingTint);
}

// ---------------------------------------------------------------- tempo buttons

std::size_t button_of(World& world, const Object& o) {
  // The index comes from the address of the table row that tempo_button_kind stored in the kind,
  // so that row must be an element of kTempoButtons itself and not a copy.
  return static_cast<std::size_t>(&row<TempoButton>(world.kind_of(o)) - kTempoButtons.data());
}

// A tempo press, and the medium start that a rhythm button arms: the rhythm
// restarts at this tempo and the screen shows it playing.
void start_at(World& world, std::size_t chosen, bool hide_hint) {
  const Section& s = section(world);
  if (hide_hint) world.each(s.hint, [](Object& o) { o.look.alpha = 0; });
  // A pending intro end would otherwise fire later and start the after-intro loop on top of this
  // tempo's loop.
  cancel_intro(world);
  world.stop_all();
  light_speed(world, s.strip, kTempoButtons[chosen].light_speed);
  light_speed(world, s.light, kTempoButtons[chosen].light_speed);
  show_playing(world);
  // Exactly one button ends up lit. For chosen = 1 the three looks become eksi, orta_yesil and
  // arti, and both light kinds already run at 0.1.
  for (std::size_t i = 0; i < kTempos; ++i) set_look(world, s.tempo_kinds[i], i == chosen ? s.lit[i] : s.normal[i]);
  start_tempo(world, kTempoButtons[chosen].tempo);
}

Kind tempo_button_kind(World& world, const TempoButton& b) {
  Kind k = ui::element(world, b.kind, b.normal);
  k.row = &b;
  Section& s = section(world);
  // The subtraction needs b to refer into kTempoButtons, which is why register_controls loops over
  // the table by reference.
  const std::size_t i = static_cast<std::size_t>(&b - kTempoButtons.data());
  s.tempo_kinds[i] = world.kind_id(b.kind);
  s.normal[i] = world.picture(b.normal);
  s.lit[i] = world.picture(b.lit);
  // Only the medium press leaves the rhythm hint showing.
  chain(k.press, [](World& w, Object& o) {
    const std::size_t me = button_of(w, o);
    start_at(w, me, kTempoButtons[me].tempo != Tempo::medium);
  });
  if (b.tempo == Tempo::medium)
    claim_timer(k, kMediumStartTimer, "medium start") = [](World& w, Object& o) {
      // rest_for_choice arms this with 1 during a rhythm button's press, and the same press then
      // stores the new ritim. When the timer fires, start_tempo therefore reads the newly chosen
      // rhythm.
      start_at(w, button_of(w, o), true);
    };
  return k;
}

// ---------------------------------------------------------------- intro button

Kind intro_kind(World& world) {
  Kind k = ui::element(world, kIntro.kind, kIntro.idle);
  Section& s = section(world);
  s.intro = world.kind_id(kIntro.kind);
  s.intro_idle = world.picture(kIntro.idle);
  s.intro_lit = world.picture(kIntro.lit);
  s.screen_playing = world.picture(kScreenPlaying);
  chain(k.create, [](World& w, Object& o) {
    o.look.image_speed = kIntro.idle_speed;
    // 0 lies outside the table's 1 to 15, so until a rhythm is chosen no row is found and the
    // tempo and intro presses start no sound.
    app(w).ritim = 0;
  });
  chain(k.early, prepare_chosen_rhythm);
  chain(k.press, [](World& w, Object& o) {
    const Section& s = section(w);
    w.stop_all();
    set_look(w, s.screen, s.screen_playing);
    // The same speed as the medium row of kTempoButtons, matching the medium button that lights up
    // when the intro ends. The light strip keeps its speed here.
    light_speed(w, s.light, 0.1);
    show_playing(w);
    // This arms the timer on the pressed button, or disarms it when the rhythm has no intro, in
    // which case the handler below does not follow.
    start_intro(w, o);
    // The lit look takes over the idle one's animation frame.
    o.look.sprite = w.sprite(s.intro_lit);
    o.look.image_speed = kIntro.lit_speed;
  });
  claim_timer(k, kIntro.timer, "intro end") = [](World& w, Object& o) {
    const Section& s = section(w);
    end_intro(w);
    w.set_picture(o, s.intro_idle);
    // Medium is shown as the running tempo whichever button was lit before the intro.
    for (std::size_t i = 0; i < kTempos; ++i)
      set_look(w, s.tempo_kinds[i], kTempoButtons[i].tempo == Tempo::medium ? s.lit[i] : s.normal[i]);
  };
  return k;
}

// ---------------------------------------------------------------- start/stop slot

// One of the slot's two kinds, with its id and themed looks resolved.
Kind slot_kind(World& world, const SlotButton& b, KindId& id, ui::ThemedPictures& looks) {
  // The id and looks are written through the references straight into Section, where the handlers
  // of both slot kinds read them later.
  Kind k = ui::element(world, b.kind, b.default_look);
  id = world.kind_id(b.kind);
  looks = world.pictures(b.looks);
  return k;
}

Kind start_kind(World& world, const KindHook& finish) {
  Section& s = section(world);
  Kind k = slot_kind(world, kStartButton, s.start, s.start_looks);
  chain(k.create, [](World& w, Object& o) {
    // The theme must be reloaded before the look is picked from it. The stop press replaces with
    // true and so runs this action again, while rest_for_choice passes false and skips it.
    reload(w, Field::temas);
    ui::set_themed(w, o, section(w).start_looks);
  });
  // The press, which begins the guessing turn, is the finishing hook's.
  apply(finish, world, k);
  return k;
}

Kind stop_kind(World& world) {
  Section& s = section(world);
  Kind k = slot_kind(world, kStopButton, s.stop, s.stop_looks);
  chain(k.create, [](World&, Object& o) { o.look.image_speed = kStopSpeed; });
  // show_playing puts this button in the slot without its creation action, so the themed look has
  // to come from the step, which also follows a change of temas.
  chain(k.step, [](World& w, Object& o) { ui::keep_look(w, o, ui::themed(section(w).stop_looks, app(w).temas)); });
  chain(k.press, [](World& w, Object& o) {
    const Section& s = section(w);
    w.stop_all();
    cancel_intro(w);
    // The offset is the one place_rhythm_section gives the ring from the slot, so the fading ring
    // appears where the ring stands: a button at (100, 200) creates it at (95, 185).
    w.create(s.fading_ring, o.x + kRingDx, o.y + kRingDy);
    light_speed(w, s.light, 0);
    w.each(s.ring, [](Object& ring) { ring.look.alpha = 0; });
    tint_signal(w, kIdleTint);
    w.replace(o, s.start, true);
    // If the theme yields no picture, the rhythm buttons keep the look they have.
    if (Picture idle = ui::themed(s.rhythm_idle, app(w).temas))
      for (KindId r : s.rhythm_buttons) set_look(w, r, idle);
    w.remove_every(s.particle);
    w.remove_every(s.glow);
  });
  return k;
}

}  // namespace

void rest_for_choice(World& world) {
  const Section& s = section(world);
  for (std::size_t i = 0; i < kTempos; ++i) {
    // The timer is set on the medium button, whose claimed handler calls start_at. That call
    // lights the button again, so the normal look set below lasts only until the start.
    if (kTempoButtons[i].tempo == Tempo::medium)
      world.each(s.tempo_kinds[i], [&world](Object& o) { world.set_timer(o, kMediumStartTimer, 1); });
    set_look(world, s.tempo_kinds[i], s.normal[i]);
  }
  tint_signal(world, kIdleTint);
  // The reverse of show_playing; with the start button already in the slot it finds nothing to
  // replace.
  world.each(s.stop, [&](Object& o) { world.replace(o, s.start, false); });
  cancel_intro(world);
  world.stop_all();
}

void register_controls(World& world, const KindHook& finish_start) {
  Section& s = section(world);
  resolve_sounds(world, s);
  world.registering("rhythm controls");
  // The ids are taken before the kinds defined further down exist, and handlers read them from
  // Section when they run. A new id used by a handler has to be stored here or in its kind's
  // builder.
  s.signal = world.kind_id(play::kSignal);
  s.strip = world.kind_id(play::kLightStrip);
  s.light = world.kind_id(play::kTempoLight);
  s.ring = world.kind_id(play::kRing);
  s.fading_ring = world.kind_id(play::kFadingRing);
  s.particle = world.kind_id(play::kRhythmParticle);
  s.glow = world.kind_id(play::kRhythmGlow);
  s.hint = world.kind_id(kRhythmHint.kind);
  s.screen = world.kind_id(kScreen.kind);
  for (const TempoButton& b : kTempoButtons) world.define(tempo_button_kind(world, b));
  world.define(intro_kind(world));
  world.define(start_kind(world, finish_start));
  world.define(stop_kind(world));
  for (const Plain& p : {kRhythmHint, kScreen}) world.define(ui::element(world, p.kind, p.look));
  Kind sticks = ui::element(world, kIntroSticks.kind, kIntroSticks.look);
  sticks.depth = -1;  // in front of the intro button
  world.define(std::move(sticks));
}

void place_rhythm_section(Room& room) {
  namespace layout = play::layout;
  room.add(kStartButton.kind, layout::kSlot);
  room.add(play::kSignal, layout::kSlot);
  room.add(play::kLightStrip, layout::kLightStrip);
  room.add(play::kTempoLight, layout::kTempoLight);
  room.add(kRhythmHint.kind, layout::kRhythmHint);
  room.add(kScreen.kind, layout::kSlotScreen);
  // The table's order is the order on screen: slow at the column's own y, medium one step further
  // and fast two.
  for (std::size_t i = 0; i < kTempoButtons.size(); ++i)
    room.add(kTempoButtons[i].kind, layout::kTempoColumn.x,
             layout::kTempoColumn.y + layout::kTempoStep * static_cast<double>(i));
  room.add(kIntro.kind, layout::kIntro);
  room.add(kIntroSticks.kind, layout::kIntro.x, layout::kIntro.y + kIntroSticksDy);
  room.add(play::kRing, layout::kSlot.x + kRingDx, layout::kSlot.y + kRingDy);
  room.add(play::kParticleBarrier, 400, 0);  // above the top edge, the width of the screen
}

}  // namespace tb::rhythm
