// The rhythm buttons: a press chooses the rhythm, which the medium start
// plays on the next frame, and moves the selection's looks and effects.
#include "rhythm/selector.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "play/dressing.hpp"
#include "rhythm/controls.hpp"
#include "ui/listed.hpp"

namespace tb::rhythm {
namespace {

// What every button's handlers act on, resolved once for the family.
struct Shared {
  ui::SelectorLooks looks;
  // All fifteen kinds, the pressed one included; each_other is given the pressed object to leave
  // out.
  std::vector<KindId> buttons;        // r1 to r15
  std::vector<KindId> plain_after_3;  // r13 to r15
  KindId hint, ring, glow, particle;
};

const RhythmButton& button_of(World& w, const Object& o) { return row<RhythmButton>(w.kind_of(o)); }

// A button without a lock is open at once. The flag is read at each press, so r5 opens as soon as
// cikcikac equals 1, with no new registration.
bool locked(World& w, const RhythmButton& b) { return b.lock && !same(field(app(w), *b.lock), 1); }

void choose(World& w, Object& self, const Shared& s) {
  const RhythmButton& me = button_of(w, self);
  const bool themed = me.family == Family::themed;
  w.each(s.hint, [](Object& o) { o.look.alpha = 0; });
  // Only themed rows carry a ring speed; a plain press leaves the ring as it is.
  if (themed)
    w.each(s.ring, [&me](Object& o) {
      o.look.alpha = 1;
      o.look.image_speed = me.ring_speed;
    });
  ui::move_glow(w, s.glow, self);
  // This silences the old rhythm and arms the medium start for the next frame. The number is
  // stored right after it, in the same press, so the start already finds the new row.
  rest_for_choice(w);
  app(w).ritim = me.number;
  const double temas = app(w).temas;
  if (!themed) {
    // A plain choice ignores the theme: every other button gets the plain look, themed ones too.
    ui::each_other(w, s.buttons, self, [&](Object& o) { ui::set_plain(w, o, s.looks.plain_unselected); });
    ui::set_plain(w, self, s.looks.plain_selected);
    return;
  }
  const Picture idle = ui::themed(s.looks.unselected, temas);
  const bool first_three = me.number <= 3;
  ui::each_other(w, s.buttons, self, [&](Object& o) {
    // After a press on r2, r13 to r15 turn plain while r4 takes the theme's idle look. After a
    // press on r4, all the others take the theme's look.
    const bool plain = first_three && std::find(s.plain_after_3.begin(), s.plain_after_3.end(), o.kind) !=
                                          s.plain_after_3.end();
    if (plain) ui::set_sprite(w, o, s.looks.plain_unselected);
    else ui::set_sprite(w, o, idle);
  });
  ui::set_sprite(w, self, ui::themed(s.looks.selected, temas));
  // Reached by themed buttons only, since the plain branch has returned.
  ui::burst(w, s.particle, self);
}

Kind button_kind(World& world, const RhythmButton& b, const std::shared_ptr<const Shared>& shared,
                 const KindHook& finish) {
  Kind k = ui::element(world, b.kind, kRhythmLooks.plain_unselected);
  // button_of reads this pointer back at each press, so b must outlive the kind; the rows of
  // kRhythmButtons do.
  k.row = &b;
  k.depth = ui::kSelectorDepth;
  ui::draw_with_icon(world, k, world.picture(b.icon));
  if (b.family == Family::themed)
    chain(k.create, [shared](World& w, Object& o) {
      ui::set_sprite(w, o, ui::themed(shared->looks.unselected, app(w).temas));
    });
  // A locked press opens the unlock offer instead (the finishing hook adds it).
  chain(k.press, [shared](World& w, Object& o) {
    if (!locked(w, button_of(w, o))) choose(w, o, *shared);
  });
  // The hook comes after the press handler is chained, so it receives the kind with its own
  // behaviour in place.
  apply(finish, world, k);
  return k;
}

}  // namespace

void register_rhythm_buttons(World& world, const KindHook& finish_button) {
  world.registering("rhythm buttons");
  // Each handler's lambda holds a share of this object, which keeps it alive after registration
  // returns.
  auto shared = std::make_shared<Shared>();
  shared->looks = ui::SelectorLooks::resolve(world, kRhythmLooks);
  for (const RhythmButton& b : kRhythmButtons) shared->buttons.push_back(world.kind_id(b.kind));
  for (auto name : kPlainAfterFirstThree) shared->plain_after_3.push_back(world.kind_id(name));
  shared->hint = world.kind_id(kRhythmHint.kind);
  shared->ring = world.kind_id(play::kRing);
  shared->glow = world.kind_id(play::kRhythmGlow);
  shared->particle = world.kind_id(play::kRhythmParticle);
  for (const RhythmButton& b : kRhythmButtons) {
    world.define(button_kind(world, b, shared, finish_button));
    // Entered so that the stop press can give this button its idle look again.
    add_rhythm_button(world, world.kind_id(b.kind));
  }
}

void place_rhythm_buttons(Room& room, const play::layout::AfterButton& after_button) {
  play::layout::place_grid(room, kRhythmButtons, play::layout::kRhythmGrid, after_button);
}

}  // namespace tb::rhythm
