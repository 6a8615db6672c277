// The guided tour on `bilgi_ekrani`: three pages in a loop, each growing from
// its corner with a bird that comes in, points and speaks; a release on a page
// turns to the next one, a continue sign invites to do so after a while.
#include <array>
#include <string_view>
#include <vector>

#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"
#include "ui/touch.hpp"

namespace tb::menus {
namespace {

// Draw order, front first: the first speech picture, the other ones, the
// birds, the hands and the continue sign, the pages. The close button is a
// navigation control and draws in front of them all.
constexpr double kFirstSpeechDepth = 5, kSpeechDepth = 10, kBirdDepth = 20, kHandDepth = 30, kPageDepth = 40;
constexpr double kTourSpeed = 0.03;

constexpr int kBirdTimer = 0, kSignTimer = 1;

struct At {
  double frame;  // after the creating element's creation
  std::string_view kind;
  double x, y;
};

struct Page {
  std::string_view kind, tr, en;
  double x, y;  // the corner it grows from
  At bird;
  double sign_at;
  std::string_view next;
  std::array<std::string_view, 4> removes;  // its bird's brood, taken away when it turns
};

inline constexpr std::string_view kSign = "o_devam";
constexpr double kSignX = 630, kSignY = 18;

inline constexpr std::array kPages{
    Page{"o_tot1", "tot1tr", "tot1ing", 800, 480, {20, "o_kus_sola1", 785, 479}, 160, "o_tot2",
         {"o_yazi1", "o_kus_sola1", "o_sola_el"}},
    Page{"o_tot2", "tot2tr", "tot2ing", 0, 480, {20, "o_kus_saga", 17, 486}, 160, "o_tot3",
         {"o_yazi2", "o_kus_saga", "o_saga_el"}},
    Page{"o_tot3", "tot3tr", "tot3ing", 400, 480, {20, "o_kus_duz", 90, 478}, 260, "o_tot1",
         {"o_yazi3", "o_kus_duz", "o_yazi4", "o_yazi5"}},
};

struct Bird {
  std::string_view kind;
  std::array<At, 3> brings;  // unused rows have no kind
};
inline constexpr std::array kBirds{
    Bird{"o_kus_sola1", {{{20, "o_sola_el", 633, 453}, {40, "o_yazi1", 630, 410}}}},
    Bird{"o_kus_saga", {{{20, "o_saga_el", 167, 455}, {40, "o_yazi2", 150, 410}}}},
    Bird{"o_kus_duz", {{{20, "o_yazi3", 160, 420}, {40, "o_yazi4", 125, 375}, {60, "o_yazi5", 165, 265}}}},
};

struct Speech {
  std::string_view kind, tr, en, sound;
  double depth = kSpeechDepth;
};
inline constexpr std::array kSpeech{
    Speech{"o_yazi1", "yazi_1_tr", "yazi_1_ing", "sayfasesi", kFirstSpeechDepth},
    Speech{"o_yazi2", "yazi_2_tr", "yazi_2_ing", "sayfasesi"},
    Speech{"o_yazi3", "yazi_3_tr_1", "yazi_3_ing_1", "sayfasesi"},
    Speech{"o_yazi4", "yazi_3_tr_2", "yazi_3_ing_2", "sayfases3"},
    Speech{"o_yazi5", "yazi_3_tr_3", "yazi_3_ing_3", "sayfasesi"},
};

// The left hand pops in (its row in menus/animations.cpp); the right one shows at full size at once.
inline constexpr std::array<std::string_view, 2> kHands{"o_sola_el", "o_saga_el"};

void animate(Kind& k, double speed) {
  chain(k.create, [speed](World&, Object& o) { o.look.image_speed = speed; });
}

ui::Cue create_at(World& world, const At& a) {
  return {a.frame, [kind = world.kind_id(a.kind), x = a.x, y = a.y](World& w, Object&) { w.create(kind, x, y); }};
}

Kind page(World& world, const Page& p) {
  Kind k = ui::element(world, animations(), p.kind, p.tr, kPageDepth);
  k.row = &p;
  ui::language_picture(world, k, p.tr, p.en);
  animate(k, kTourSpeed);
  chain(k.create, [sign = world.kind_id(kSign), sign_at = p.sign_at](World& w, Object& o) {
    w.remove_every(sign);
    w.set_timer(o, kBirdTimer, 20);
    w.set_timer(o, kSignTimer, sign_at);
  });
  claim_timer(k, kBirdTimer, "tour page's bird") = [bird = world.kind_id(p.bird.kind), x = p.bird.x,
                                                     y = p.bird.y](World& w, Object&) { w.create(bird, x, y); };
  claim_timer(k, kSignTimer, "tour page's continue sign") = [sign = world.kind_id(kSign)](World& w, Object&) {
    w.create(sign, kSignX, kSignY);
  };
  std::vector<KindId> removes;
  for (std::string_view r : p.removes)
    if (!r.empty()) removes.push_back(world.kind_id(r));
  k.release = [removes, next = world.kind_id(p.next), self_kind = world.kind_id(p.kind)](World& w, Object&) {
    for (KindId r : removes) w.remove_every(r);
    const Page& to = row<Page>(w.kind(next));
    w.create(next, to.x, to.y);
    w.remove_every(self_kind);
  };
  // A touch on a help page's control is the help page's alone.
  ui::passes_taken_touches(k);
  return k;
}

Kind bird(World& world, const Bird& b) {
  Kind k = ui::element(world, animations(), b.kind, b.kind, kBirdDepth);
  animate(k, kTourSpeed);
  std::vector<ui::Cue> cues;
  for (const At& a : b.brings)
    if (!a.kind.empty()) cues.push_back(create_at(world, a));
  ui::timeline(k, std::move(cues));
  return k;
}

Kind speech(World& world, const Speech& s) {
  Kind k = ui::element(world, animations(), s.kind, s.tr, s.depth);
  ui::language_picture(world, k, s.tr, s.en);
  animate(k, kTourSpeed);
  chain(k.create, [sound = world.sound_id(s.sound)](World& w, Object&) { w.play(sound, 10, false); });
  return k;
}

Kind hand(World& world, std::string_view name) {
  Kind k = ui::element(world, animations(), name, name, kHandDepth);
  animate(k, kTourSpeed);
  return k;
}

Kind continue_sign(World& world) {
  Kind k = ui::element(world, animations(), kSign, "ok_devamtr", kHandDepth);
  ui::language_picture(world, k, "ok_devamtr", "ok_devaming");
  animate(k, 0.1);
  return k;
}

}  // namespace

void register_tour(World& world) {
  for (const Page& p : kPages) world.define(page(world, p));
  for (const Bird& b : kBirds) world.define(bird(world, b));
  for (const Speech& s : kSpeech) world.define(speech(world, s));
  for (std::string_view h : kHands) world.define(hand(world, h));
  world.define(continue_sign(world));
}

void place_tour(Room& room) {
  const Page& first = kPages.front();
  room.add(first.kind, first.x, first.y);
}

}  // namespace tb::menus
