// The settings controls of the sounds screen: the note-naming pair and the
// language pair, each option one element that is its on kind or its off kind,
// and the info button with its how-to picture.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "menus/settings_screens.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"

namespace tb::menus {
namespace {

struct Toggle {
  std::string_view kind;
  bool on;
  Field field;
  double value;              // the field's value this option stands for
  std::string_view flipped;  // the same option in the other state
  std::string_view rival_on, rival_off;  // the pair's other option
  bool loads;                // loads its field at creation (the note naming; the board loads `dil`)
  bool settles_rival;        // an off kind that finds itself chosen also switches the rival off
};

inline constexpr std::array kToggles{
    Toggle{"dore_acik", true, Field::notaduz, 1, "dore_kapali", "cd_acik", "cd_kapali", true, false},
    Toggle{"dore_kapali", false, Field::notaduz, 1, "dore_acik", "cd_acik", "cd_kapali", true, true},
    Toggle{"cd_acik", true, Field::notaduz, 0, "cd_kapali", "dore_acik", "dore_kapali", true, false},
    Toggle{"cd_kapali", false, Field::notaduz, 0, "cd_acik", "dore_acik", "dore_kapali", true, true},
    Toggle{"tr_dil_acik", true, Field::dil, 0, "tr_dil_kapali", "ing_dil_acik", "ing_dil_kapali", false, false},
    Toggle{"tr_dil_kapali", false, Field::dil, 0, "tr_dil_acik", "ing_dil_acik", "ing_dil_kapali", false, false},
    Toggle{"ing_dil_acik", true, Field::dil, 1, "ing_dil_kapali", "tr_dil_acik", "tr_dil_kapali", false, false},
    Toggle{"ing_dil_kapali", false, Field::dil, 1, "ing_dil_acik", "tr_dil_acik", "tr_dil_kapali", false, false},
};

constexpr double kToggleDepth = -20, kInfoDepth = -25;

Kind toggle(World& world, const Toggle& t) {
  Kind k = ui::element(world, animations(), t.kind, t.kind, kToggleDepth);  // each kind shows its own picture
  k.row = &t;
  const KindId flipped = world.kind_id(t.flipped), rival_on = world.kind_id(t.rival_on),
               rival_off = world.kind_id(t.rival_off);
  // Corrects the kind to the stored value; a chain of corrections ends after
  // one more creation, since the kind chosen finds its own option selected.
  chain(k.create, [flipped, rival_on, rival_off](World& w, Object& o) {
    const Toggle& t = row<Toggle>(w.kind_of(o));
    if (t.loads) load(w, t.field);
    const double now = field(app(w), t.field);
    if (t.on) {
      if (same(now, 1 - t.value)) w.replace(o, flipped, true);
      return;
    }
    if (!same(now, t.value)) return;
    w.replace(o, flipped, true);
    if (t.settles_rival) w.each(rival_on, [&](Object& r) { w.replace(r, rival_off, false); });
  });
  if (!t.on)
    k.press = [flipped, rival_on, rival_off](World& w, Object& o) {
      const Toggle& t = row<Toggle>(w.kind_of(o));
      // A save that did not reach the disk keeps the choice for this run: the
      // load-back would bring the old value back under the new looks.
      if (save(w, t.field, t.value)) load(w, t.field);
      w.each(rival_on, [&](Object& r) { w.replace(r, rival_off, false); });
      w.replace(o, flipped, false);
    };
  return k;
}

Kind info_button(World& world) {
  Kind k = ui::element(world, animations(), "bilgi", "bilgi_tr", kInfoDepth);
  ui::language_picture(world, k, "bilgi_tr", "bilgi_ing");
  k.press = [picture = world.kind_id("o_nas")](World& w, Object&) {
    w.remove_every(picture);
    w.create(picture, 0, 0);
  };
  return k;
}

Kind info_picture(World& world) {
  Kind k = ui::element(world, animations(), "o_nas", "nas_tr", 0);
  chain(k.create, [](World& w, Object& o) {
    double front = o.look.depth;
    for (const auto& other : w.objects())
      if (!other->removed && other.get() != &o) front = std::min(front, other->look.depth);
    o.look.depth = front - 1;
  });
  ui::language_picture(world, k, "nas_tr", "nas_ing");
  return k;
}

}  // namespace

const std::array<std::string_view, 8>& toggle_kinds() {
  static const std::array<std::string_view, 8> kinds = [] {
    std::array<std::string_view, 8> out{};
    for (std::size_t i = 0; i < kToggles.size(); ++i) out[i] = kToggles[i].kind;
    return out;
  }();
  return kinds;
}

void register_settings_controls(World& world) {
  for (const Toggle& t : kToggles) world.define(toggle(world, t));
  world.define(info_button(world));
  world.define(info_picture(world));
}

}  // namespace tb::menus
