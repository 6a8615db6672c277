// The controls whose duty is moving between screens, the exit timer and the
// play screen's theme loader: one table, one piece of code.
#include <array>
#include <string_view>

#include "ads/ads.hpp"
#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"
#include "ui/rooms.hpp"
#include "ui/theme_colours.hpp"

namespace tb::menus {
namespace {

// What a control does besides leaving on release.
enum class Duty {
  none,
  song,         // plays its song on creation; stops all sounds before it leaves
  menu_button,  // loads `dil` on creation; its press takes the banner away
};

struct NavControl {
  std::string_view kind;
  std::string_view tr, en;  // its picture in each language
  std::string_view target;  // the room its release enters
  double scale = 1;
  Duty duty = Duty::none;
  std::string_view song{};
  bool appears_late = false;  // invisible (yet pressable) for 15 frames, then opaque
};

constexpr double kNavDepth = -50;  // in front of every screen's own pictures

inline constexpr std::array kNavControls{
    NavControl{kSettingsBack, "o_ic_geri_tr", "o_ic_geri_ing", rooms::kMainMenu},
    NavControl{kRhythmListBack, "o_ic_geri_tr", "o_ic_geri_ing", rooms::kMainMenu},
    NavControl{kThemesBack, "o_ic_geri_tr", "o_ic_geri_ing", rooms::kMainMenu},
    NavControl{"yapimci_geri", "o_ic_geri_tr", "o_ic_geri_ing", rooms::kMainMenu},
    NavControl{"ses_geri", "o_ic_geri_tr", "o_ic_geri_ing", rooms::kSettings},
    NavControl{"menu_cikis", "kapat", "kapat_ing", rooms::kPlay, 1, Duty::none, {}, true},
    NavControl{"o_totodan_cik", "kapat", "kapat_ing", rooms::kMainMenu, 0.7, Duty::song, "sarkim"},
    NavControl{kMenuButton, "pover", "pover", rooms::kMainMenu, 1, Duty::menu_button},
    // The main menu's settings button: the only way back to the language toggles.
    NavControl{"o_ayarlar_menu", "ayarlar_tr", "ayarlar_ing", rooms::kSettings, 1, Duty::none, {}, true},
};

const NavControl& control_of(World& w, const Object& o) { return row<NavControl>(w.kind_of(o)); }

Kind nav_kind(World& world, const NavControl& c, const KindHook& finish) {
  Kind k = ui::element(world, animations(), c.kind, c.tr, kNavDepth);
  k.row = &c;
  if (c.appears_late) ui::delayed_appearance(k);
  ui::language_picture(world, k, c.tr, c.en);
  const SoundId song = c.duty == Duty::song ? world.sound_id(c.song) : SoundId{};
  chain(k.create, [song](World& w, Object& o) {
    const NavControl& c = control_of(w, o);
    o.look.scale_x = o.look.scale_y = c.scale;
    if (song) w.play(song, 10, true);
    if (c.duty == Duty::menu_button) load(w, Field::dil);
  });
  if (c.duty == Duty::menu_button) k.press = [](World& w, Object&) { ads::remove_banner(w); };
  k.release = [target = world.room_id(c.target)](World& w, Object& o) {
    if (control_of(w, o).duty == Duty::song) w.stop_all();
    w.goto_room(target);
  };
  apply(finish, world, k);
  return k;
}

Kind exit_timer(World& world) {
  Kind k = world.new_kind("oyundan_cik");
  k.visible = false;
  k.create = [](World& w, Object& o) { w.set_timer(o, 0, 50); };
  claim_timer(k, 0, "app end") = [](World& w, Object&) { w.end_app(); };
  return k;
}

// Stands on the play screen before anything that reads `temas` at creation;
// on a display of another shape the play screen is surrounded by its theme's colour.
Kind theme_loader(World& world) {
  Kind k = world.new_kind(std::string(kThemeLoader));
  k.visible = false;
  k.create = [](World& w, Object&) {
    load(w, Field::temas);
    w.set_surround(ui::theme_background(app(w).temas));
  };
  return k;
}

}  // namespace

void register_navigation(World& world, const std::vector<NavHook>& hooks) {
  for (const NavControl& c : kNavControls) {
    KindHook finish;
    for (const NavHook& h : hooks)
      if (h.control == c.kind) finish = h.hook;
    world.define(nav_kind(world, c, finish));
  }
  world.define(exit_timer(world));
  world.define(theme_loader(world));
}

}  // namespace tb::menus
