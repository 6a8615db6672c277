/*
 * Applies theme-chosen or given pictures to an object, taking an empty handle to mean that the
 * look stays.
 */
#include "ui/themed.hpp"

#include "engine/world.hpp"
#include "state/app_state.hpp"

namespace tb::ui {

void set_themed(World& world, Object& o, const ThemedPictures& looks) {
  if (Picture p = themed(looks, app(world).temas)) world.set_picture(o, p);
}

void keep_look(World& world, Object& o, Picture picture) {
  if (!picture) return;
  const Sprite* s = world.sprite(picture);
  if (o.look.sprite != s) o.look.sprite = s;
}

}  // namespace tb::ui
