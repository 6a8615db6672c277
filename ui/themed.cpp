#include "ui/themed.hpp"

#include "engine/world.hpp"

namespace tb::ui {

void keep_look(World& world, Object& o, Picture picture) {
  if (!picture) return;
  const Sprite* s = world.sprite(picture);
  if (o.look.sprite != s) o.look.sprite = s;
}

}  // namespace tb::ui
