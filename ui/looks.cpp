#include "ui/looks.hpp"

#include <utility>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"

namespace tb::ui {
namespace {

// Sets the picture only when it changes, so a picture's animation runs on.
void show(World& w, Object& o, const std::string& picture) {
  if (!o.look.sprite || o.look.sprite->name != picture) w.set_picture(o, picture);
}

}  // namespace

void language_picture(Kind& k, std::string tr, std::string en) {
  auto choose = [tr = std::move(tr), en = std::move(en)](World& w, Object& o) {
    const double dil = app(w).dil;
    if (same(dil, 0)) show(w, o, tr);
    else if (same(dil, 1)) show(w, o, en);
  };
  chain(k.create, choose);
  chain(k.step, choose);
}

void themed_look(Kind& k, std::array<std::string, 4> looks) {
  chain(k.step, [looks = std::move(looks)](World& w, Object& o) {
    const double temas = app(w).temas;
    for (std::size_t t = 0; t < looks.size(); ++t)
      if (same(temas, static_cast<double>(t + 1))) show(w, o, looks[t]);
  });
}

}  // namespace tb::ui
