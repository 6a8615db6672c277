// The placement objects: which screen initialises the ad network, loads and
// shows the interstitial, places the banner and prepares the rewarded video.
#include <array>
#include <cctype>
#include <string>

#include "ads/ads.hpp"
#include "ads/layer.hpp"
#include "engine/world.hpp"
#include "state/deployment.hpp"

namespace tb::ads {

// In offer.cpp: the offer's kinds.
void register_offer(World& world, const Hooks& hooks);
// In balloons.cpp: the balloon theme's decoration.
void register_balloons(World& world);

namespace {

constexpr int kBannerSize = 1;  // the network's size code, passed unchanged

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

void place_network_start(Room& room) {
  room.add(kInitialiser);
  room.add(kInterstitialLoader);
}
void place_banner(Room& room) { room.add(kBannerPlacer); }
void place_flag_loader(Room& room) { room.add(kFlagLoader); }
void place_interstitial_shower(Room& room) { room.add(kInterstitialShower); }
void place_rewarded_start(Room& room) { room.add(kRewardedInitialiser); }
void place_balloon_launcher(Room& room) { room.add(kBalloonLauncher); }

void place_padlock(Room& room, std::string_view button, Point at) {
  for (const Extra& e : kExtras)
    if (e.locked_button == button && !e.padlock.empty()) room.add(e.padlock, at);
}

void remove_banner(World& world) {
  world.remove_every(kBannerPlacer);
  layer(world).banner_remove();
}


void register_ads(World& world, const Hooks& hooks) {
  register_offer(world, hooks);
  register_placements(world);
  register_balloons(world);
}

}  // namespace tb::ads
