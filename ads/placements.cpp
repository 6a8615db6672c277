// The placement objects: which screen initialises the ad network, loads and
// shows the interstitial, places the banner and prepares the rewarded video.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "ads/ads.hpp"
#include "ads/layer.hpp"
#include "engine/world.hpp"
#include "state/deployment.hpp"

namespace tb::ads {

// In offer.cpp: the offer's kinds, and the screens' kinds it acts on once all are registered.
void register_offer(World& world);
void resolve_offer_screens(World& world);
// In balloons.cpp: the balloon theme's decoration and the screens that launch it.
void register_balloons(World& world);
void place_balloon_launchers(World& world);

namespace {

constexpr int kBannerSize = 1;  // the network's size code, passed unchanged

// Which room holds which placement object; each stands first in its room, in
// this order, so the flags are loaded before any locked button reads them and
// the network is initialised on the splash before any banner call.
struct Placed {
  std::string_view room, kind;
};
constexpr std::array<Placed, 6> kPlacements{{
    {"giris1", kInitialiser},
    {"giris1", kInterstitialLoader},
    {"arkaplan", kFlagLoader},
    {"arkaplan", kBannerPlacer},
    {"menu_oda", kInterstitialShower},
    {"menu_temalar", kRewardedInitialiser},
}};

// What the run remembers: the main menu shows one interstitial at most.
struct Shown {
  bool interstitial = false;
};

bool is_android(const std::string& os) {
  std::string lower;
  for (char c : os) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "android";
}

double banner_x(World& w) {
  return w.device().display_width() / 2.0 - layer(w).banner_width() / 2.0;
}

Kind placement(World& world, std::string_view name, Handler create) {
  Kind k = world.new_kind(std::string(name));
  k.visible = false;
  k.create = std::move(create);
  return k;
}

}  // namespace

void register_placements(World& world) {
  world.define(placement(world, kInitialiser, [](World& w, Object&) { layer(w).init(deployment(w).ad_init); }));
  world.define(placement(world, kInterstitialLoader, [](World& w, Object&) { layer(w).interstitial_load(); }));
  world.define(placement(world, kInterstitialShower, [](World& w, Object&) {
    bool& shown = w.get<Shown>().interstitial;
    if (!shown) shown = layer(w).show_interstitial_if_ready();
  }));
  Kind banner = placement(world, kBannerPlacer, [](World& w, Object&) {
    AdLayer& ads = layer(w);
    ads.banner_add(deployment(w).ad_banner, kBannerSize, banner_x(w),
                   w.device().display_height() - ads.banner_height());
  });
  // From the first frame on it stands centred at the top, following the display.
  banner.early = [](World& w, Object&) { layer(w).banner_move(banner_x(w), 0); };
  world.define(std::move(banner));
  world.define(placement(world, kRewardedInitialiser, [](World& w, Object&) {
    if (is_android(w.device().os_name())) layer(w).rewarded_init(deployment(w).ad_rewarded);
  }));
}

void attach_to_screens(World& world) {
  for (const Room& r : std::vector<Room>(world.rooms())) {
    std::vector<Placement> first;
    // A room that lists a placement object itself keeps it where it stands.
    auto holds = [&r](std::string_view kind) {
      return std::any_of(r.objects.begin(), r.objects.end(), [kind](const Placement& o) { return o.kind == kind; });
    };
    for (const Placed& p : kPlacements)
      if (p.room == r.name && !holds(p.kind)) first.push_back({std::string(p.kind), 0, 0});
    if (first.empty()) continue;
    Room room = r;
    room.objects.insert(room.objects.begin(), first.begin(), first.end());
    world.define_room(std::move(room));
  }
  for (const Extra& e : kExtras)
    if (world.has_kind(e.locked_button)) make_locked(world, e.locked_button, e);
  resolve_offer_screens(world);
  place_balloon_launchers(world);
}

void remove_banner(World& world) {
  world.remove_every(kBannerPlacer);
  layer(world).banner_remove();
}


void register_ads(World& world) {
  register_offer(world);
  register_placements(world);
  register_balloons(world);
}

}  // namespace tb::ads
