#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "startup/animations.hpp"
#include "startup/startup.hpp"
#include "state/app_state.hpp"
#include "ui/behaviours.hpp"
#include "ui/listed.hpp"
#include "ui/looks.hpp"
#include "ui/rooms.hpp"

namespace tb {
namespace {

constexpr int kLeaveTimer = 0;

// What the splash holds as it opens, in creation order.
struct Placed {
  std::string_view kind;
  Point at;
};
constexpr Point kLogo{400, 186};
inline constexpr std::array kRoom{
    Placed{"giris_zemin", {0, 0}},     Placed{"o_karalik", {0, 0}},     Placed{"o_aust", {0, 0}},
    Placed{"o_aalt", {400, 0}},        Placed{"o_aust11", {0, 0}},      Placed{"o_aust111", {0, 240}},
    Placed{"o_t_logo", kLogo},         Placed{"o_acilis_yazii", {400, 330}}, Placed{"o_yuk_logo", {400, 452}},
    Placed{"o_ic_logo", kLogo},        Placed{"o_yukleniy", {400, 410}}, Placed{"o_beyaz_isik4", kLogo},
};
constexpr double kSplashFrames = 300;

// The two sliding panels in front of everything, the veil in front of the
// rest; the sinking depths fall by at most 400 a frame, 120 000 in a whole
// visit, and stay behind these.
constexpr double kFrontPanelDepth = -3e8, kVeilDepth = -2e8, kSidePanelDepth = -1e8;

struct SplashPicture {
  std::string_view kind, picture;
  double depth;
};
inline constexpr std::array kPictures{
    SplashPicture{"o_karalik", "o_karalik", kVeilDepth},
    SplashPicture{"o_aust", "o_aust", kSidePanelDepth},
    SplashPicture{"o_aalt", "o_aalt", kSidePanelDepth},
    SplashPicture{"o_aust111", "o_aust111", kFrontPanelDepth},
    SplashPicture{"o_t_logo", "o_t_logo", -100},
    SplashPicture{"o_beyaz_isik2", "o_beyaz_isik2", -260},
    SplashPicture{"o_beyaz_isik3", "o_beyaz_isik3", -260},
    SplashPicture{"giris_zemin", "giris_zemin", 1000},
};

// Elements whose depth falls every frame, so they end up in front of the
// lights and the resting logo, the fastest in front.
struct Sinking {
  std::string_view kind;
  double depth, fall;
};
inline constexpr std::array kSinking{Sinking{"o_ic_logo", 0, 300}, Sinking{"o_beyaz_isik4", 0, 400},
                                     Sinking{"o_tus_efekleri", -260, 270}};
// The loading indicator sinks too, and takes the app on to the play screen.
inline constexpr Sinking kLoading{"o_yukleniy", 0, 280};

// Text pictures chosen every frame from `dil`.
struct Worded {
  std::string_view kind, tr, en;
  double depth;
  bool sets_turkish = false;  // its creation sets `dil` to 0, unsaved
};
// Nothing on the splash screen loads the stored language: the wordmark sets Turkish.
inline constexpr std::array kWorded{Worded{"o_aust11", "auuu", "auuu1", kFrontPanelDepth},
                                    Worded{"o_acilis_yazii", "rek_logg", "rek_logg1", -50, true}};

Kind sinking(World& world, const Sinking& s) {
  Kind k = ui::element(world, startup::animations(), s.kind, s.kind, s.depth);
  chain(k.step, [fall = s.fall](World&, Object& o) { o.look.depth -= fall; });
  return k;
}

Kind worded(World& world, const Worded& t) {
  Kind k = ui::element(world, startup::animations(), t.kind, t.tr, t.depth);
  if (t.sets_turkish) chain(k.create, [](World& w, Object&) { app(w).dil = 0; });
  ui::language_picture(world, k, t.tr, t.en);
  return k;
}

}  // namespace

void register_startup(World& world) {
  for (const SplashPicture& p : kPictures)
    world.define(ui::element(world, startup::animations(), p.kind, p.picture, p.depth));
  for (const Worded& t : kWorded) world.define(worded(world, t));
  for (const Sinking& s : kSinking) world.define(sinking(world, s));

  Kind loading = sinking(world, kLoading);
  chain(loading.create, [](World& w, Object& o) {
    o.look.image_speed = 0.05;
    w.set_timer(o, kLeaveTimer, kSplashFrames);
  });
  claim_timer(loading, kLeaveTimer, "splash end") = [play = world.room_id(rooms::kPlay)](World& w, Object&) {
    w.goto_room(play);
  };
  world.define(std::move(loading));

  Kind resting = ui::element(world, startup::animations(), "o_asil_log", "o_asil_log", -250);
  chain(resting.create, [light = world.kind_id("o_beyaz_isik")](World& w, Object& o) {
    w.create(light, o.x + 40, o.y + 80);
  });
  world.define(std::move(resting));

  Kind first_light = ui::element(world, startup::animations(), "o_beyaz_isik", "o_beyaz_isik", -260);
  std::vector<ui::Cue> cues;
  for (const auto& [at, kind, dx, dy] : {std::tuple{15.0, "o_beyaz_isik2", 0.0, -35.0},
                                        std::tuple{30.0, "o_beyaz_isik3", -80.0, -155.0},
                                        std::tuple{45.0, "o_tus_efekleri", -160.0, -180.0}})
    cues.push_back({at, [id = world.kind_id(kind), dx = dx, dy = dy](World& w, Object& o) {
                      w.create(id, o.x + dx, o.y + dy);
                    }});
  ui::timeline(first_light, std::move(cues));
  world.define(std::move(first_light));

  // The loading word picks its language once, after the wordmark has set Turkish.
  Kind loading_word = ui::element(world, startup::animations(), "o_yuk_logo", "yuk", -50);
  chain(loading_word.create, [english = world.picture("yuk_ing")](World& w, Object& o) {
    if (same(app(w).dil, 1)) w.set_picture(o, english);
  });
  world.define(std::move(loading_word));
}

void place_splash(Room& room) {
  for (const Placed& p : kRoom) room.add(p.kind, p.at);
}

}  // namespace tb
