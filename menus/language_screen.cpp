// The language screen: asked once, at the first start; every later start
// hands over to the splash screen in its first frame.
#include <array>
#include <string_view>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/rooms.hpp"

namespace tb::menus {
namespace {

constexpr int kGoTimer = 0;       // a language button's hand-over, 50 frames after its press
constexpr double kHandOver = 50;

// Draw order, front first: veil, buttons, eye, sign, bird, the sky behind.
constexpr double kVeilDepth = -40, kButtonDepth = -30, kEyeDepth = -20, kSignDepth = -10, kBirdDepth = 0;
constexpr double kSkyDepth = 100;

struct LanguageButton {
  std::string_view kind;
  double dil;
};
inline constexpr std::array kLanguageButtons{LanguageButton{"o_diltr", 0}, LanguageButton{"o_dileng", 1}};

Kind bird(World& world) {
  Kind k = ui::element(world, animations(), "o_dilkus", "o_dilkus", kBirdDepth);
  ui::cascade(world, k, {{20, "o_dilsec", 286, 253},
                  {40, "o_diltr", 343, 394},
                  {40, "o_dileng", 502, 367},
                  {60, "o_intro_goz", 410, 238}});
  chain(k.create, [splash = world.room_id(rooms::kSplash)](World& w, Object&) {
    reload(w, Field::geco);
    if (same(app(w).geco, 1)) w.goto_room(splash);
  });
  return k;
}

Kind sign(World& world) {
  Kind k = ui::element(world, animations(), "o_dilsec", "o_dilsec", kSignDepth);
  chain(k.create, [](World&, Object& o) { o.look.image_speed = 0.03; });
  return k;
}

Kind language_button(World& world, const LanguageButton& b) {
  Kind k = ui::element(world, animations(), b.kind, b.kind, kButtonDepth);
  k.row = &b;
  k.press = [veil = world.kind_id("o_karalik2")](World& w, Object& o) {
    save(w, Field::dil, row<LanguageButton>(w.kind_of(o)).dil);
    save(w, Field::temas, 1);
    w.set_timer(o, kGoTimer, kHandOver);
    w.create(veil, 0, 0);
  };
  claim_timer(k, kGoTimer, "hand-over") = [splash = world.room_id(rooms::kSplash)](World& w, Object&) {
    save(w, Field::geco, 1);
    w.goto_room(splash);
  };
  return k;
}

}  // namespace

void register_language_screen(World& world) {
  world.define(bird(world));
  world.define(sign(world));
  for (const LanguageButton& b : kLanguageButtons) world.define(language_button(world, b));
  // The blinking eye: both sides of the pair show the eye picture.
  world.define(ui::element(world, animations(), "o_intro_goz", "o_intro_goz", kEyeDepth));
  world.define(ui::element(world, animations(), "o_intro_goz2", "o_intro_goz", kEyeDepth));
  world.define(ui::element(world, animations(), "o_karalik2", "o_karalik2", kVeilDepth));
  world.define(ui::element(world, animations(), "dil_zemin", "dil_zemin", kSkyDepth));
}

void place_language_screen(Room& room) {
  // The bird comes first: on a later start it leaves before anything else is made.
  room.add("o_dilkus", {455, 250});
  room.add("dil_zemin");
}

}  // namespace tb::menus
