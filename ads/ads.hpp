#pragma once
// Unlocks and ads: the unlock offer, the padlocks and flag loader, and the
// advertisement placements. Other screens reach the ad layer through
// ads/layer.hpp and the offer through the operations below; a screen's
// composition lists the placements below among its sections and passes the
// hooks to the sections whose kinds they add to.
#include <string_view>

#include "ads/extras.hpp"
#include "engine/kind.hpp"
#include "engine/path.hpp"

namespace tb {
class World;
struct Room;
}

namespace tb::ads {

// What the composition lets other sections add to the kinds ads/ builds.
struct Hooks {
  KindHook padlock;  // each padlock, as it is built
};

// Defines every kind of the offer, the padlocks, the loader, the placement
// objects and the balloon theme's decoration.
void register_ads(World& world, const Hooks& hooks = {});
// Once every screen's kinds are defined: the theme picker's kinds the offer
// puts to sleep and wakes, where the app has them.
void find_offer_screens(World& world);

// A hook for a section that builds buttons: the button an extra names as its
// locked button becomes one (see lock); any other kind is left as it is.
void lock_if_extra(World& world, Kind& k);
// Makes `k`, being built, a locked button of `extra`: while the extra's flag
// is not 1 its press opens the offer, and its timer 0 brings on the accept
// button 65 frames later. Chain it after the button's own handlers.
void lock(World& world, Kind& k, const Extra& extra);

// Removes every piece of the offer and disarms every locked button's pending
// accept button (also run by the start button's press).
void close_unlock_offer(World& world);

// The play screen's menu button: the banner placer goes and so does the banner.
void remove_banner(World& world);

// ---- sections of the screens' compositions
// The splash's: initialises the network and loads an interstitial, before any banner call.
void place_network_start(Room& room);
// The play screen's banner, centred at the top and following the display's width.
void place_banner(Room& room);
// The unlock flags' loader, before any locked button reads them.
void place_flag_loader(Room& room);
// The main menu's interstitial, shown when one is ready, once a run.
void place_interstitial_shower(Room& room);
// The theme picker's rewarded video, initialised on Android.
void place_rewarded_start(Room& room);
// The balloon theme's launcher; after the theme loader, whose `temas` it reads.
void place_balloon_launcher(Room& room);
// The padlock of `button` at `at`, when the button is an extra's locked
// button with a padlock: the hook a grid of buttons calls after each button.
void place_padlock(Room& room, std::string_view button, Point at);

// Placement objects, by the name rooms list them with.
inline constexpr std::string_view kInitialiser = "reklam_baslat";
inline constexpr std::string_view kInterstitialLoader = "reklam_yukle";
inline constexpr std::string_view kInterstitialShower = "reklam_goster";
inline constexpr std::string_view kBannerPlacer = "reklam_bant";
inline constexpr std::string_view kRewardedInitialiser = "odul_reklam_baslat";
inline constexpr std::string_view kFlagLoader = "saveleri_ac";
inline constexpr std::string_view kBalloonLauncher = "balon_cikarici";

}  // namespace tb::ads
