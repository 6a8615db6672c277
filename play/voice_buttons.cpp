// The voice buttons: a press chooses the voice the note players read next,
// and moves the selected look, the glow and the particles to the button.
#include "play/voice_buttons.hpp"

#include <memory>
#include <vector>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "play/animations.hpp"
#include "play/effects.hpp"
#include "ui/listed.hpp"

namespace tb::play {
namespace {

// What every button's handlers act on, resolved once for the family.
struct Shared {
  ui::SelectorLooks looks;
  std::vector<KindId> buttons;  // s1 to s14
  KindId first, hint, screen, glow, particle;
};

// Relies on `button_kind` having stored a `VoiceButton` row in the kind; other kinds keep rows of
// other types, so pass voice buttons only.
const VoiceButton& button_of(World& w, const Object& o) { return row<VoiceButton>(w.kind_of(o)); }

// A button without a lock field is never locked; with one, any value but 1 counts as locked. The
// field is read at each call, so a change counts from the next press.
bool locked(World& w, const VoiceButton& b) { return b.lock && !same(field(app(w), *b.lock), 1); }

void choose(World& w, Object& self, const Shared& s, Picture instrument) {
  const VoiceButton& me = button_of(w, self);
  w.each(s.hint, [](Object& o) { o.look.alpha = 0; });
  ui::move_glow(w, s.glow, self);
  // Only a plain button changes the instrument picture; after a themed press it keeps what it
  // showed.
  if (me.family == Family::plain) w.each(s.screen, [&](Object& o) { ui::set_plain(w, o, instrument); });
  app(w).nota = me.number;
  // The pressed button's family decides how the whole row of buttons is repainted, including those
  // of the other family. The theme is read at the press, not at registration.
  if (me.family == Family::themed) {
    const double temas = app(w).temas;
    const Picture idle = ui::themed(s.looks.unselected, temas);
    ui::each_other(w, s.buttons, self, [&](Object& o) { ui::set_sprite(w, o, idle); });
    ui::set_sprite(w, self, ui::themed(s.looks.selected, temas));
  } else {
    ui::each_other(w, s.buttons, self, [&](Object& o) { ui::set_plain(w, o, s.looks.plain_unselected); });
    ui::set_plain(w, self, s.looks.plain_selected);
  }
  if (me.burst) ui::burst(w, s.particle, self);
}

Kind button_kind(World& world, const VoiceButton& b, const std::shared_ptr<const Shared>& shared,
                 const KindHook& finish) {
  Kind k = ui::element(world, animations(), b.kind, kVoiceLooks.plain_unselected);
  k.row = &b;
  k.depth = ui::kSelectorDepth;
  ui::draw_with_icon(world, k, world.picture(b.icon));
  // Voice 1 is left out because the first-entry object gives it the selected look; plain buttons
  // keep the look they were built with.
  if (b.family == Family::themed && b.number != 1)
    chain(k.create, [shared](World& w, Object& o) {
      const VoiceButton& me = button_of(w, o);
      if (me.lock) load(w, *me.lock);
      ui::set_sprite(w, o, ui::themed(shared->looks.unselected, app(w).temas));
    });
  // Holds only until the first-entry object, placed after the buttons, runs: `nota` goes from 14
  // to 1.
  if (b.number == 14)
    chain(k.create, [shared](World& w, Object& o) {
      app(w).nota = 14;
      ui::move_glow(w, shared->glow, o);
    });
  const Picture instrument = b.instrument.empty() ? Picture{} : world.picture(b.instrument);
  // A locked press opens the unlock offer instead (the finishing hook adds it).
  chain(k.press, [shared, instrument](World& w, Object& o) {
    if (!locked(w, button_of(w, o))) choose(w, o, *shared, instrument);
  });
  // Runs last, so the hook receives the kind with its look, depth and handlers already set.
  apply(finish, world, k);
  return k;
}

// Every entry starts in voice 1 with one glow, on s1, whatever s14's creation
// left: every glow goes before s1 gets its own.
Kind first_entry_kind(World& world, const std::shared_ptr<const Shared>& shared) {
  Kind k = world.new_kind(std::string(kFirstEntry));
  k.visible = false;
  k.create = [shared](World& w, Object& self) {
    w.remove_every(shared->glow);
    Object* s1 = w.first(shared->first);
    // Without an s1 in the room the glow, look and burst are skipped, but the voice still becomes
    // 1 and this object still goes.
    if (s1) {
      w.create(shared->glow, s1->x, s1->y);
      ui::set_sprite(w, *s1, ui::themed(shared->looks.selected, app(w).temas));
    }
    app(w).nota = 1;
    if (s1) ui::burst(w, shared->particle, *s1);
    w.remove(self);
  };
  return k;
}

}  // namespace

void register_voice_buttons(World& world, const KindHook& finish_button) {
  world.registering("voice buttons");
  // The handlers capture this pointer, so the data outlives this function for as long as a kind
  // holds one.
  auto shared = std::make_shared<Shared>();
  shared->looks = ui::SelectorLooks::resolve(world, kVoiceLooks);
  // Ids are taken before the kinds are defined below, because each button's press acts on the
  // whole family.
  for (const VoiceButton& b : kVoiceButtons) shared->buttons.push_back(world.kind_id(b.kind));
  shared->first = shared->buttons.front();
  shared->hint = world.kind_id(kVoiceHint);
  shared->screen = world.kind_id(kInstrumentPicture);
  shared->glow = world.kind_id(kVoiceGlow);
  shared->particle = world.kind_id(kVoiceParticle);
  for (const VoiceButton& b : kVoiceButtons) world.define(button_kind(world, b, shared, finish_button));
  world.define(first_entry_kind(world, shared));
  world.define(ui::element(world, animations(), kVoiceHint, kVoiceHint));
  world.define(ui::element(world, animations(), kInstrumentPicture, kInstrumentPicture));
}

void place_voice_buttons(Room& room, const layout::AfterButton& after_button) {
  // Index 13 falls in column 1, row 3: (26 + 46, 24 + 138) = (72, 162), the same height as the
  // instrument picture at (141, 162).
  layout::place_grid(room, kVoiceButtons, layout::kVoiceGrid, after_button);
  room.add(kInstrumentPicture, layout::kInstrumentPicture);
  room.add(kVoiceHint, layout::kVoiceHint);
}

}  // namespace tb::play
