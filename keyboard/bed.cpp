// The keyboard's own pieces of the play screen: the key bed and the letters
// row, and where the keyboard's objects stand.
#include "engine/world.hpp"
#include "keyboard/animations.hpp"
#include "keyboard/keyboard.hpp"
#include "keyboard/keys.hpp"
#include "ui/listed.hpp"

namespace tb::keyboard {
namespace {

// The computer keys' legend shows only once a physical key has been used in
// this run: on a touch-only device the keys carry their note names alone.
Kind legend_kind(World& world) {
  Kind k = ui::element(world, animations(), kLegend, kLegend, -20);
  auto show = [](World& w, Object& o) { o.look.alpha = w.input().physical_keys_used() ? 1 : 0; };
  chain(k.create, show);
  chain(k.step, show);
  return k;
}

}  // namespace

void register_bed(World& world) {
  world.define(ui::element(world, animations(), kBed, kBed, 10));
  world.define(legend_kind(world));
}

void place_keyboard(Room& room) {
  room.add(kBed, kTouchKeyLeft - 5, kBlackTop - 3);
  for (std::size_t i = 0; i < kTouchKeys.size(); ++i) room.add(kTouchKeys[i].kind, touch_key_left(i), kWhiteImageTop);
  room.add(kLegend, kTouchKeyLeft, kLettersTop);
  room.add(kSurface);
  room.add(kBlackKeyRow);
  room.add(kNoteNames, kTouchKeyLeft, kNoteNamesTop);
  // One key-code player only: two would sound every note twice.
  room.add(kCodePlayer);
  room.add(kBlackPlayer);
}

}  // namespace tb::keyboard
