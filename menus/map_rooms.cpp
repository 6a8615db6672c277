// The rooms of the screen map whose contents come with their own screens:
// each holds its navigation control and a background drawn for it, so every
// path of the map can be walked. Also the elements that belong to no named
// screen, placed where they serve.
#include <array>
#include <string_view>

#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"

namespace tb::menus {
namespace {

constexpr double kBackDepth = 100, kSignDepth = 0;

inline constexpr std::array<std::string_view, 3> kMenuBackSounds{"menu_arka_ses1", "menu_arka_ses2",
                                                                 "menu_arka_ses3"};

// A themed background that greets the screen with one of three sounds.
Kind menu_background(World& world) {
  Kind k = ui::element(world, animations(), "o_menu_arkasi", "ses_arka", kBackDepth);
  chain(k.create, [sounds = world.sound_ids(kMenuBackSounds)](World& w, Object&) {
    w.play(sounds[static_cast<std::size_t>(w.random().below(3))], 10, false);
  });
  ui::themed_look(world, k, {"ses_arka_siyah", "ses_arka_siyah2", "ses_arka_siyah3", "ses_arka_siyah4"});
  return k;
}

// A sign that shows only while the device is offline, where unlocking needs the network.
Kind offline_sign(World& world) {
  Kind k = ui::element(world, animations(), "o_tanits", "o_tanits", kSignDepth);
  chain(k.step, [](World& w, Object& o) { o.look.alpha = w.device().network_connected() ? 0 : 1; });
  return k;
}

Kind waving_goodbye(World& world) {
  Kind k = ui::element(world, animations(), "ucresi_yasi_o", "ucresi_yasi_o", kSignDepth);
  chain(k.create, [](World&, Object& o) { o.look.image_speed = 0.3; });
  return k;
}

// The maker's logo drops in along its own path with a whoosh.
constexpr double kLogoSpeed = 20;
Kind maker_logo(World& world) {
  Kind k = ui::element(world, animations(), "o_rek_log", "o_rek_log", kSignDepth);
  chain(k.create, [path = world.path("rek_log_yol"), whoosh = world.sound_id("intkma_ses")](World& w, Object& o) {
    w.start_path(o, path, kLogoSpeed, PathEnd::stop, true);
    w.play(whoosh, 1, false);
  });
  return k;
}

struct Backdrop {
  std::string_view kind;
};
inline constexpr std::array kBackdrops{Backdrop{"bilgi_zemin"}, Backdrop{"temalar_zemin"},
                                       Backdrop{"yapimci_zemin"}, Backdrop{"ritimler_zemin"},
                                       Backdrop{"cikis_zemin"}};

}  // namespace

void register_map_rooms(World& world) {
  // Down from above the screen, a small overshoot, back up to rest.
  world.paths().add({"rek_log_yol", {{0, 0}, {0, 250}, {0, 232}, {0, 240}}});
  for (const Backdrop& b : kBackdrops) world.define(ui::element(world, animations(), b.kind, b.kind, kBackDepth));
  world.define(menu_background(world));
  world.define(offline_sign(world));
  world.define(waving_goodbye(world));
  world.define(maker_logo(world));
}

namespace {
constexpr Point kBack{72, 56};
}  // namespace

void place_tour_frame(Room& room) {
  room.add("bilgi_zemin");
  room.add("o_totodan_cik", {728, 44});
}

void place_theme_picker_frame(Room& room) {
  room.add("temalar_zemin");
  room.add(kThemesBack, kBack);
  // Right of the unlock offer's card (its right edge at x 680), so the
  // sign never hangs off the card's corner while the offer is open.
  room.add("o_tanits", {742, 62});
}

void place_credits_frame(Room& room) {
  room.add("yapimci_zemin");
  room.add("yapimci_geri", kBack);
  room.add("o_rek_log", {400, -120});
}

void place_settings_frame(Room& room) {
  room.add("o_menu_arkasi");
  room.add(kSettingsBack, kBack);
}

void place_rhythm_list_frame(Room& room) {
  room.add("ritimler_zemin");
  room.add(kRhythmListBack, kBack);
}

void place_exit_screen(Room& room) {
  room.add("cikis_zemin");
  room.add("ucresi_yasi_o", {400, 250});
  room.add("oyundan_cik");
}

}  // namespace tb::menus
