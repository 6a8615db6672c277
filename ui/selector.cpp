#include "ui/selector.hpp"

#include "engine/number.hpp"
#include "engine/world.hpp"

namespace tb::ui {

SelectorLooks SelectorLooks::resolve(World& world, const SelectorLookNames& names) {
  return {world.pictures(names.unselected), world.pictures(names.selected),
          world.picture(names.plain_unselected), world.picture(names.plain_selected)};
}

Picture themed_picture(const std::array<Picture, 4>& looks, double temas) {
  for (std::size_t i = 0; i < looks.size(); ++i)
    if (same(temas, static_cast<double>(i + 1))) return looks[i];
  return {};
}

void set_sprite(World& world, Object& o, Picture picture) {
  if (picture) o.look.sprite = world.sprite(picture);
}

void set_plain(World& world, Object& o, Picture picture) {
  if (picture) world.set_picture(o, picture);
}

void burst(World& world, KindId particle, const Object& at) {
  world.remove_every(particle);
  const double x = at.x, y = at.y;
  for (const Offset& d : kBurstOffsets) world.create(particle, x + d.dx, y + d.dy);
}

void move_glow(World& world, KindId glow, const Object& at) {
  world.remove_every(glow);
  const double x = at.x, y = at.y;
  world.create(glow, x, y);
}

void draw_with_icon(Kind& k, Picture icon) {
  k.draw = [icon](World& w, Object& o) {
    w.draw_self(o);
    Look over = o.look;
    over.depth -= 0.5;
    w.draw_sprite(o, icon, 0, o.x, o.y, over);
  };
}

}  // namespace tb::ui
