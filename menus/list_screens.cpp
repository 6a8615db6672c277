// The two list screens, one layout: a board with its title, a back button and
// a grid of ten pink buttons the back button brings on. The sounds screen adds
// five instrument icons, the settings controls and the add-sound overlay.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "menus/settings_screens.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"

namespace tb::menus {
namespace {

// Draw order, back to front; the back buttons stand in front of all (navigation).
constexpr double kBoardDepth = 60, kShelfDepth = 55, kTitleDepth = 50,
                 kButtonDepth = 40, kIconDepth = 30;
constexpr double kPanelDepth = -30, kAddPanelDepth = -32, kSlotDepth = -34;

struct Board {
  std::string_view kind, title, title_tr, title_en;
  double title_dx, title_dy;  // from the board
};
inline constexpr std::array kBoards{
    Board{"o_sari_sesler", "menu_baslik_sesler", "ic_sesler_tr", "ic_sesler_ing", -70, -180},
    Board{"o_sari_ritimler", "menu_baslik_ritimler", "ritim_baslik_tr", "ritim_baslik_ing", -1, -145}};
// The board stands whole above the shelf (its bottom at 363, the shelf's top at 366).
constexpr double kBoardX = 400, kBoardY = 228;
constexpr double kTitleAt = 20;

// The board shows its words in the language it loads; its title follows.
Kind board(World& world, const Board& b) {
  Kind k = ui::element(world, animations(), b.kind, "sari", kBoardDepth);
  chain(k.create, [](World& w, Object&) { reload(w, Field::dil); });
  ui::language_picture(world, k, "sari", "sari_ing");
  ui::timeline(k, {spawn_beside(world, kTitleAt, b.title, b.title_dx, b.title_dy)});
  return k;
}

Kind title(World& world, const Board& b) {
  Kind k = ui::element(world, animations(), b.title, b.title_tr, kTitleDepth);
  ui::language_picture(world, k, b.title_tr, b.title_en);
  return k;
}

// ---- the sound grid

constexpr double kGridAt = 30;  // frames after entry

struct GridButton {
  std::string_view kind;
  double x, y;
  double after;       // frames after the first button
  bool opens_overlay;
  std::string_view icon{};  // over a top button: created by it `icon_after` frames later
  double icon_x = 0, icon_y = 0, icon_after = 0;
};
inline constexpr std::array kGrid{
    GridButton{"o_pembe_buton_sesler", 167, 187, 0, false, "o_piyano_gitar", 131, 139, 5},
    GridButton{"o_pembe_buton_sesler1", 167, 292, 0, true},
    GridButton{"o_pembe_buton_sesler2", 282, 187, 5, true, "o_ordek", 246, 139, 10},
    GridButton{"o_pembe_buton_sesler3", 282, 292, 5, false},
    GridButton{"o_pembe_buton_sesler4", 397, 187, 10, false, "o_sax", 361, 139, 10},
    GridButton{"o_pembe_buton_sesler5", 397, 292, 10, false},
    GridButton{"o_pembe_buton_sesler6", 512, 187, 15, false, "o_seker_piano", 466, 139, 10},
    GridButton{"o_pembe_buton_sesler7", 512, 292, 15, false},
    GridButton{"o_pembe_buton_sesler8", 627, 187, 20, false, "o_isekers", 591, 136, 10},
    GridButton{"o_pembe_buton_sesler9", 627, 292, 20, false},
};

struct Icon {
  std::string_view kind, picture;
};
inline constexpr std::array kIcons{Icon{"o_piyano_gitar", "pianogitar"}, Icon{"o_ordek", "ordek"},
                                   Icon{"o_sax", "saksafon"}, Icon{"o_seker_piano", "seker_piano"},
                                   Icon{"o_isekers", "tatliseker"}};

Kind grid_button(World& world, const GridButton& b, bool first) {
  Kind k = ui::element(world, animations(), b.kind, b.kind, kButtonDepth);
  std::vector<ui::Spawn> spawns;
  // The first button brings on the rest of the grid.
  if (first)
    for (const GridButton& other : kGrid)
      if (other.kind != b.kind) spawns.push_back({other.after, std::string(other.kind), other.x, other.y});
  if (!b.icon.empty()) spawns.push_back({b.icon_after, std::string(b.icon), b.icon_x, b.icon_y});
  if (!spawns.empty()) ui::cascade(world, k, spawns);
  if (b.opens_overlay)
    k.release = [panel = world.kind_id("o_ses_siyah_arka")](World& w, Object&) { w.create(panel, 0, 0); };
  return k;
}

// ---- the add-sound overlay

struct Slot {
  std::string_view kind;
  double x, y;
};
inline constexpr std::array kSlots{Slot{"o_ses_1", 80, 95},  Slot{"o_ses_2", 210, 95},
                                   Slot{"o_ses_3", 80, 155}, Slot{"o_ses_4", 210, 155},
                                   Slot{"o_ses_5", 80, 210}, Slot{"o_ses_6", 210, 210}};
constexpr double kSlotEvery = 2, kFirstSlotAt = 2, kAddPanelAt = 30, kThenEvery = 20;

// Every control the dark panel shields until the screen is entered afresh.
std::vector<KindId> shielded(World& world) {
  std::vector<KindId> kinds;
  for (const GridButton& b : kGrid) kinds.push_back(world.kind_id(b.kind));
  for (std::string_view t : toggle_kinds()) kinds.push_back(world.kind_id(t));
  kinds.push_back(world.kind_id("bilgi"));
  kinds.push_back(world.kind_id(kSettingsBack));
  return kinds;
}

Kind dark_panel(World& world) {
  Kind k = ui::element(world, animations(), "o_ses_siyah_arka", "o_ses_siyah_arka", kPanelDepth);
  chain(k.create, [kinds = shielded(world)](World& w, Object&) {
    for (KindId id : kinds) w.deactivate_every(id);
  });
  ui::cascade(world, k,
              {{kFirstSlotAt, std::string(kSlots[0].kind), kSlots[0].x, kSlots[0].y},
               {kAddPanelAt, "o_sari_ekle", 655, 345}});
  return k;
}

Kind slot(World& world, std::size_t i) {
  Kind k = ui::element(world, animations(), kSlots[i].kind, kSlots[i].kind, kSlotDepth);
  if (i + 1 < kSlots.size())
    ui::cascade(world, k, {{kSlotEvery, std::string(kSlots[i + 1].kind), kSlots[i + 1].x, kSlots[i + 1].y}});
  return k;
}

Kind add_panel(World& world) {
  Kind k = ui::element(world, animations(), "o_sari_ekle", "sari_ekle_tr", kAddPanelDepth);
  ui::cascade(world, k, {{kThenEvery, "o_ses_ekle", 525, 405}});
  return k;
}

Kind add_label(World& world) {
  Kind k = ui::element(world, animations(), "o_ses_ekle", "sesi_ekle_tr", kSlotDepth);
  ui::language_picture(world, k, "sesi_ekle_tr", "sesi_ekle_ing");
  ui::cascade(world, k, {{kThenEvery, "ses_geri", 515, 155}});
  return k;
}

// ---- the rhythm list

struct RhythmButton {
  std::string_view kind;
  double x, y, at;  // frames after entry
};
inline constexpr std::array kRhythmButtons{
    RhythmButton{"o_pembe_buton_rit1", 167, 187, 30}, RhythmButton{"o_pembe_buton_rit2", 167, 293, 30},
    RhythmButton{"o_pembe_buton_rit3", 282, 187, 35}, RhythmButton{"o_pembe_buton_rit4", 282, 293, 35},
    RhythmButton{"o_pembe_buton_rit5", 396, 187, 40}, RhythmButton{"o_pembe_buton_rit6", 396, 293, 40},
    RhythmButton{"o_pembe_buton_rit7", 510, 187, 45}, RhythmButton{"o_pembe_buton_rit8", 510, 293, 45},
    RhythmButton{"o_pembe_buton_rit9", 624, 187, 50}, RhythmButton{"o_pembe_buton_rit10", 624, 293, 50}};

// Shelves over the boards' lower edge: the sounds screen's carries its toggles.
inline constexpr std::array<std::string_view, 2> kShelves{"ayar_rafi", "ritim_rafi"};
constexpr double kShelfY = 416;

}  // namespace

void register_list_screens(World& world) {
  for (const Board& b : kBoards) {
    world.define(board(world, b));
    world.define(title(world, b));
  }
  for (std::string_view s : kShelves) world.define(ui::element(world, animations(), s, s, kShelfDepth));

  for (const GridButton& b : kGrid) world.define(grid_button(world, b, &b == &kGrid[0]));
  for (const Icon& i : kIcons) world.define(ui::element(world, animations(), i.kind, i.picture, kIconDepth));

  world.define(dark_panel(world));
  for (std::size_t i = 0; i < kSlots.size(); ++i) world.define(slot(world, i));
  world.define(add_panel(world));
  world.define(add_label(world));

  for (const RhythmButton& b : kRhythmButtons)
    world.define(ui::element(world, animations(), b.kind, b.kind, kButtonDepth));
}

// The back buttons of the map bring on their screen's grid.
void bring_settings_grid(World& world, Kind& back) {
  ui::cascade(world, back, {{kGridAt, std::string(kGrid[0].kind), kGrid[0].x, kGrid[0].y}});
}

void bring_rhythm_list(World& world, Kind& back) {
  std::vector<ui::Spawn> spawns;
  for (const RhythmButton& b : kRhythmButtons) spawns.push_back({b.at, std::string(b.kind), b.x, b.y});
  ui::cascade(world, back, std::move(spawns));
}

void place_settings(Room& room) {
  // The board comes before the toggles, which read the language it loads.
  room.add("o_sari_sesler", {kBoardX, kBoardY});
  room.add("ayar_rafi", {kBoardX, kShelfY});
  room.add("dore_kapali", {170, kShelfY});
  room.add("cd_acik", {322, kShelfY});
  room.add("tr_dil_acik", {540, kShelfY});
  room.add("ing_dil_kapali", {668, kShelfY});
  room.add("bilgi", {728, 56});
}

void place_rhythm_list(Room& room) {
  room.add("o_sari_ritimler", {kBoardX, kBoardY});
  room.add("ritim_rafi", {kBoardX, kShelfY});
}

}  // namespace tb::menus
