/*
 * Changes selector looks, restarts the burst and glow around a button, and draws icons over
 * buttons. Looks and icons arrive as handles already resolved from names.
 */
#include "ui/selector.hpp"

#include "engine/world.hpp"

namespace tb::ui {

SelectorLooks SelectorLooks::resolve(World& world, const SelectorLookNames& names) {
  return {world.pictures(names.unselected), world.pictures(names.selected),
          world.picture(names.plain_unselected), world.picture(names.plain_selected)};
}

void set_sprite(World& world, Object& o, Picture picture) {
  if (picture) o.look.sprite = world.sprite(picture);
}

void set_plain(World& world, Object& o, Picture picture) {
  if (picture) world.set_picture(o, picture);
}

void burst(World& world, KindId particle, const Object& at) {
  world.remove_every(particle);
  // Copied before the first create, so the loop doesn't read `at` again.
  const double x = at.x, y = at.y;
  for (const Offset& d : kBurstOffsets) world.create(particle, x + d.dx, y + d.dy);
}

void move_glow(World& world, KindId glow, const Object& at) {
  world.remove_every(glow);
  const double x = at.x, y = at.y;
  world.create(glow, x, y);
}

void draw_with_icon(World& world, Kind& k, Picture icon) {
  // Replaces any draw handler set earlier, so the button's own look is drawn explicitly first.
  k.draw = [icon, dark = world.picture(kDarkLook)](World& w, Object& o) {
    w.draw_self(o);
    Look over = o.look;
    // Lower depth is nearer the front: a button at 7 gets its icon at 6.5.
    over.depth -= 0.5;
    if (o.look.sprite && o.look.sprite == w.sprite(dark)) {
      constexpr std::uint32_t kDimmed = 0x5A5A64;
      over.tint = kDimmed;
      // Scales the button's own alpha, so 0.5 becomes 0.275.
      over.alpha *= 0.55;
    }
    w.draw_sprite(o, icon, 0, o.x, o.y, over);
  };
}

}  // namespace tb::ui
