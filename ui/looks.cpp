/*
 * Resolves picture names once, at attachment, and leaves the handlers to pick among the results
 * from the app state.
 */
#include "ui/looks.hpp"

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"
#include "ui/themed.hpp"

namespace tb::ui {
namespace {

// Sets the picture only when it changes, so a picture's animation runs on.
void show(World& w, Object& o, Picture p) {
  if (o.look.sprite != w.sprite(p)) w.set_picture(o, p);
}

}  // namespace

void language_picture(World& world, Kind& k, std::string_view tr, std::string_view en, Swap swap) {
  auto choose = [tr = world.picture(tr), en = world.picture(en), swap](World& w, Object& o) {
    const double dil = app(w).dil;
    if (!same(dil, 0) && !same(dil, 1)) return;
    const Picture p = same(dil, 0) ? tr : en;
    if (swap == Swap::restart) show(w, o, p);
    else if (const Sprite* want = w.sprite(p); o.look.sprite != want) o.look.sprite = want;
  };
  chain(k.create, choose);
  chain(k.step, choose);
}

void language_picture_once(World& world, Kind& k, std::string_view tr, std::string_view en) {
  chain(k.create, [tr = world.picture(tr), en = world.picture(en)](World& w, Object& o) {
    w.set_picture(o, same(app(w).dil, 0) ? tr : en);
  });
}

void themed_look(World& world, Kind& k, const std::array<std::string_view, 4>& looks) {
  // There is no creation handler, so the element has its own picture until its first update.
  chain(k.step, [pictures = world.pictures(looks)](World& w, Object& o) {
    // An empty result from themed means no picture for this value, and the look stays.
    if (Picture p = themed(pictures, app(w).temas)) show(w, o, p);
  });
}

}  // namespace tb::ui
