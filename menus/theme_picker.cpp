// The theme picker `menu_temalar`: four theme buttons brought on by the back
// button, the balloon and gum ones locked until their offer is accepted, a
// mark under the current theme and a short confirmation at every pick.
#include <array>
#include <string_view>
#include <vector>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"

namespace tb::menus {
namespace {

// Draw order, back to front; the confirmation stands in front of the buttons.
constexpr double kBoardDepth = 60, kTitleDepth = 50, kButtonDepth = 40, kMarkDepth = 30, kVeilDepth = 20,
                 kCheerDepth = 10;

constexpr double kButtonY = 245;

struct Spot {
  double x, y;
};

struct ThemeButton {
  std::string_view kind;
  int theme;
  double x, at;  // place, and frames after entry the back button brings it
  std::string_view tr, en;
  // A locked button: the flag that unlocks it and the available kind it turns into.
  bool locked = false;
  Field flag = Field::balonac;
  std::string_view unlocked{};
};

inline constexpr std::array kThemeButtons{
    ThemeButton{"o_tema_seker", 1, 155, 30, "tema_seker", "candy1"},
    ThemeButton{"o_tema_pon", 2, 315, 40, "tema_pon", "flower2"},
    ThemeButton{"o_tema_renk", 3, 475, 50, "balon3_k", "baloon3_k", true, Field::balonac, "o_tema_renk_k"},
    ThemeButton{"o_tema_renk_k", 3, 475, 0, "tema_renk", "baloon3"},
    ThemeButton{"o_tema_kedi", 4, 635, 60, "sakiz4_k", "gum4_k", true, Field::sakizac, "o_tema_kedi_k"},
    ThemeButton{"o_tema_kedi_k", 4, 635, 0, "tema_kedi", "gum4"},
};

// The mark's place under each theme's button, for `temas` 1 to 4.
inline constexpr std::array<Spot, 4> kMarkSpots{{{94, 316}, {254, 316}, {414, 316}, {575, 316}}};

inline constexpr std::string_view kMark = "o_sec", kVeil = "o_tema_karalik", kCheerBird = "o_tema_kus",
                                  kCheerText = "o_tema_tebrik", kHands = "o_tema_eller",
                                  kBurst = "o_ac_resimi", kTitle = "menu_baslik_temalar",
                                  kDescription = "menu_tema_aciklama";

constexpr int kOwnTimer = 0;  // the elements' own cues (the locked buttons' slot 0 is the offer's)

// What the screen's handlers act on, as handles.
struct Ids {
  KindId mark, veil, bird, text, hands;
  std::vector<KindId> buttons;  // every theme button kind
};
Ids ids(World& world) {
  Ids out{world.kind_id(kMark), world.kind_id(kVeil), world.kind_id(kCheerBird), world.kind_id(kCheerText),
          world.kind_id(kHands), {}};
  for (const ThemeButton& b : kThemeButtons) out.buttons.push_back(world.kind_id(b.kind));
  return out;
}

// Moves the mark under the current theme; any other value places none.
void place_mark(World& w, KindId mark) {
  const double t = app(w).temas;
  for (int theme = 1; theme <= 4; ++theme)
    if (same(t, theme)) {
      w.remove_every(mark);
      const Spot& s = kMarkSpots[static_cast<std::size_t>(theme - 1)];
      w.create(mark, s.x, s.y);
    }
}

Kind picture_element(World& world, std::string_view name, std::string_view tr, std::string_view en,
                     double depth) {
  Kind k = ui::element(world, animations(), name, tr, depth);
  if (!en.empty()) ui::language_picture(world, k, tr, en);
  return k;
}

Kind board(World& world) {
  Kind k = ui::element(world, animations(), "o_sari_temalar", "o_sari_temalar", kBoardDepth);
  chain(k.create, [](World& w, Object&) { reload(w, Field::dil); });
  ui::timeline(k, {spawn_beside(world, 20, kTitle, -1, -145)}, kOwnTimer);
  return k;
}

Kind title(World& world) {
  Kind k = picture_element(world, kTitle, "temalar_baslik_tr", "temalar_baslik_ing", kTitleDepth);
  chain(k.create, [mark = world.kind_id(kMark)](World& w, Object&) { place_mark(w, mark); });
  ui::timeline(k, {{52, [desc = world.kind_id(kDescription)](World& w, Object&) { w.create(desc, 390, 376); }}},
               kOwnTimer);
  return k;
}

Kind theme_button(World& world, const ThemeButton& b) {
  Kind k = picture_element(world, b.kind, b.tr, b.en, kButtonDepth);
  k.row = &b;
  if (b.theme == 2)
    // Held in memory only: leaving without a pick has the next screen load the stored theme.
    chain(k.create, [](World& w, Object&) { app(w).temas = 0; });
  if (b.locked) {
    chain(k.create, [flag = b.flag](World& w, Object&) { reload(w, flag); });
    chain(k.step, [flag = b.flag, into = world.kind_id(b.unlocked)](World& w, Object& o) {
      if (same(field(app(w), flag), 1)) w.replace(o, into, false);
    });
    // The offer itself is opened by the locked-button press the finishing hook adds.
    k.press = [all = ids(world)](World& w, Object& self) {
      if (same(field(app(w), row<ThemeButton>(w.kind_of(self)).flag), 1)) return;
      for (KindId other : all.buttons)
        if (other != self.kind) w.deactivate_every(other);
      w.deactivate_every(all.mark);
    };
    return k;
  }
  k.press = [all = ids(world)](World& w, Object& self) {
    save(w, Field::temas, row<ThemeButton>(w.kind_of(self)).theme);
    for (KindId gone : {all.bird, all.veil, all.text, all.hands}) w.remove_every(gone);
    w.create(all.veil, 0, 0);
  };
  return k;
}

// The veil moves the mark, then brings the bird at 10; the bird brings its
// text at once and the hands at 20; the hands clear it all 50 frames later.
Kind veil(World& world) {
  Kind k = ui::element(world, animations(), kVeil, kVeil, kVeilDepth);
  chain(k.create, [mark = world.kind_id(kMark)](World& w, Object&) { place_mark(w, mark); });
  ui::timeline(k, {spawn_beside(world, 10, kCheerBird, 400, 200)}, kOwnTimer);
  return k;
}

Kind cheer_bird(World& world) {
  Kind k = ui::element(world, animations(), kCheerBird, kCheerBird, kCheerDepth);
  ui::timeline(k,
               {{0, [text = world.kind_id(kCheerText)](World& w, Object&) { w.create(text, 410, 350); }},
                {20, [hands = world.kind_id(kHands)](World& w, Object&) { w.create(hands, 400, 280); }}},
               kOwnTimer);
  return k;
}

Kind hands(World& world) {
  Kind k = ui::element(world, animations(), kHands, kHands, kCheerDepth);
  chain(k.create, [clap = world.sound_id("cikses")](World& w, Object&) { w.play(clap, 0, false); });
  ui::timeline(k, {{50, [all = ids(world)](World& w, Object& self) {
                      for (KindId gone : {all.bird, all.veil, all.text}) w.remove_every(gone);
                      w.remove(self);
                    }}},
               kOwnTimer);
  return k;
}

Kind burst(World& world) {
  Kind k = ui::element(world, animations(), kBurst, kBurst, kMarkDepth);
  chain(k.create, [](World&, Object& o) { o.look.image_speed = 1.5; });
  ui::remove_after(k, 120);
  return k;
}

}  // namespace

void register_theme_picker(World& world, const KindHook& finish_button) {
  world.define(board(world));
  world.define(title(world));
  world.define(picture_element(world, kDescription, "t_ac_trr", "t_ac_ing", kButtonDepth));
  for (const ThemeButton& b : kThemeButtons) {
    Kind k = theme_button(world, b);
    apply(finish_button, world, k);
    world.define(std::move(k));
  }
  world.define(picture_element(world, kMark, "sectr", "secing", kMarkDepth));
  world.define(veil(world));
  world.define(cheer_bird(world));
  world.define(picture_element(world, kCheerText, "tema_tebrik_tr", "tema_tebrik_ing", kCheerDepth));
  world.define(hands(world));
  world.define(burst(world));
}

// The back button brings the four buttons in, one after another.
void bring_theme_buttons(World& world, Kind& back) {
  std::vector<ui::Spawn> spawns;
  for (const ThemeButton& b : kThemeButtons)
    if (b.at > 0) spawns.push_back({b.at, std::string(b.kind), b.x, kButtonY});
  ui::cascade(world, back, spawns, kOwnTimer);
}

void place_theme_picker(Room& room) { room.add("o_sari_temalar", {400, 262}); }

}  // namespace tb::menus
