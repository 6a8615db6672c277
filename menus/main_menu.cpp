// The main menu: a board, a title that stops every sound and reloads the
// theme, three character buttons that come to rest with their labels and
// decorations, the close button and the settings button.
#include <array>
#include <string_view>
#include <vector>

#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"
#include "ui/rooms.hpp"

namespace tb::menus {
namespace {

// Draw order, back to front.
constexpr double kBackDepth = 100, kBoardDepth = 60, kTitleDepth = 50, kButtonDepth = 40,
                 kLabelDepth = 30, kEyeDepth = 20, kNoteDepth = 12, kCapDepth = 11, kHatDepth = 10;

// Offsets are added to the button's position when the cue fires, so moving a button in the title's
// cascade moves its decorations with it.
struct Decoration {
  double at;  // frames after the button's creation
  std::string_view kind;
  double dx, dy;  // from the button
};

struct CharacterButton {
  std::string_view kind;
  double speed;      // animation speed until it freezes
  // Eyes, notes and balloons are timed at or after this frame, while labels and headwear arrive at
  // 10, during the animation. Move the later cues along with it: o_tema_menu freezes at 22 and
  // gets its eyes at 24.
  double freeze_at;  // frames after creation
  std::string_view target;
  std::array<Decoration, 6> decorations;  // unused rows have no kind
};

inline constexpr std::array kCharacterButtons{
    CharacterButton{"o_ses_menu", 0.2, 25, rooms::kTour,
                    {{{10, "o_sesleri", -85, -15},
                      {25, "o_goz_menu1", -78, -109},
                      {25, "o_goz_menu1", -112, -109},
                      {60, "o_balons", -111, -59}}}},
    CharacterButton{"o_tema_menu", 0.32, 22, rooms::kThemes,
                    {{{10, "o_temalari", 3, -15},
                      {10, "o_sapka", -10, -120},
                      {10, "o_kep", 3, -138},
                      {24, "o_goz_menu", 1, -100}}}},
    CharacterButton{"o_ritim_menu", 0.4, 20, rooms::kCredits,
                    {{{10, "o_ritimleri", 90, -15},
                      {10, "o_sac_koyun", 90, -132},
                      {20, "o_goz_menu1", 69, -103},
                      {20, "o_goz_menu1", 97, -103},
                      {20, "o_nota_uc", 140, -43},
                      {20, "o_nota_uc2", 160, -43}}}},
};

struct Label {
  std::string_view kind, tr, en;
};
// The characters' names, and the board's invitation under them (its own
// picture, so the board itself carries no words and serves the list screens too).
inline constexpr std::array kLabels{Label{"o_sesleri", "sesler_tr", "sesler_ing"},
                                    Label{"o_temalari", "temalar_tr", "temalar_ing"},
                                    Label{"o_ritimleri", "ritimler_tr", "ritimler_ing"},
                                    Label{"o_menu_davet", "davet_tr", "davet_ing"}};

// Decorations animating at their own speed from creation.
struct Decor {
  std::string_view kind;
  double depth, speed;
};
// o_tema_menu creates o_sapka and o_kep on the same frame; the smaller depth, 10 against 11, puts
// o_sapka in front.
inline constexpr std::array kDecor{Decor{"o_sapka", kHatDepth, 2}, Decor{"o_kep", kCapDepth, 1.5},
                                   Decor{"o_sac_koyun", kHatDepth, 1}};

// Decorations whose table behaviours (menus/animations.cpp) are all they do; both sides of an eye
// pair show the same eye picture.
struct Plain {
  std::string_view kind, picture;
  double depth;
};
inline constexpr std::array kPlain{
    Plain{"o_goz_menu", "o_goz_menu", kEyeDepth},   Plain{"o_goz_no_menu", "o_goz_menu", kEyeDepth},
    Plain{"o_goz_menu1", "o_goz_menu1", kEyeDepth}, Plain{"o_goz_no_menu1", "o_goz_menu1", kEyeDepth},
    Plain{"o_nota_uc", "o_nota_uc", kNoteDepth},    Plain{"o_nota_uc2", "o_nota_uc2", kNoteDepth},
    Plain{"o_balons", "o_balons", kNoteDepth},      Plain{"menu_zemin", "menu_zemin", kBackDepth},
};

Kind board(World& world) {
  Kind k = ui::element(world, animations(), "o_sari", "sari", kBoardDepth);
  chain(k.create, [](World& w, Object&) { reload(w, Field::dil); });
  ui::language_picture(world, k, "sari", "sari_ing");
  ui::timeline(k, {spawn_beside(world, 20, "menu_baslik", -70, -180), spawn_beside(world, 20, "o_menu_davet", 0, 112)});
  return k;
}

Kind title(World& world) {
  Kind k = ui::element(world, animations(), "menu_baslik", "menu_baslik", kTitleDepth);
  chain(k.create, [](World& w, Object&) {
    w.stop_all();
    app(w).temas = 0;
    load(w, Field::temas);
  });
  ui::cascade(world, k, {{20, "o_ses_menu", 280, 300}, {25, "o_tema_menu", 400, 300}, {30, "o_ritim_menu", 515, 300}});
  return k;
}

Kind character_button(World& world, const CharacterButton& b) {
  Kind k = ui::element(world, animations(), b.kind, b.kind, kButtonDepth);
  k.row = &b;
  chain(k.create, [speed = b.speed](World&, Object& o) { o.look.image_speed = speed; });
  std::vector<ui::Cue> cues{{b.freeze_at, [](World&, Object& o) { o.look.image_speed = 0; }}};
  for (const Decoration& d : b.decorations)
    if (!d.kind.empty()) cues.push_back(spawn_beside(world, d.at, d.kind, d.dx, d.dy));
  ui::timeline(k, std::move(cues));
  k.release = [target = world.room_id(b.target)](World& w, Object&) { w.goto_room(target); };
  return k;
}

Kind label(World& world, const Label& l) {
  Kind k = ui::element(world, animations(), l.kind, l.tr, kLabelDepth);
  ui::language_picture(world, k, l.tr, l.en);
  return k;
}

Kind decor(World& world, const Decor& d) {
  Kind k = ui::element(world, animations(), d.kind, d.kind, d.depth);
  chain(k.create, [speed = d.speed](World&, Object& o) { o.look.image_speed = speed; });
  return k;
}

}  // namespace

void register_main_menu(World& world) {
  world.define(board(world));
  world.define(title(world));
  for (const CharacterButton& b : kCharacterButtons) world.define(character_button(world, b));
  for (const Label& l : kLabels) world.define(label(world, l));
  for (const Decor& d : kDecor) world.define(decor(world, d));
  for (const Plain& p : kPlain) world.define(ui::element(world, animations(), p.kind, p.picture, p.depth));
}

void place_main_menu(Room& room) {
  room.add("menu_zemin");
  room.add("o_sari", {400, 270});
  room.add("menu_cikis", {700, 52});
  room.add("o_ayarlar_menu", {62, 418});
}

}  // namespace tb::menus
