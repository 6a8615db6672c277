#include "ui/themed.hpp"

#include "engine/world.hpp"

namespace tb::ui {

void keep_look(World& world, Object& o, std::string_view picture) {
  if (picture.empty()) return;
  const Sprite* s = &world.sprites().get(picture);
  if (o.look.sprite != s) o.look.sprite = s;
}

}  // namespace tb::ui
