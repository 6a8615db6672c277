#pragma once
// Unlocks and ads: the unlock offer, the padlocks and flag loader, and the
// advertisement placements. Other screens reach the ad layer through
// ads/layer.hpp and the offer through the operations below.
#include <string_view>

#include "ads/extras.hpp"

namespace tb {
class World;
}

namespace tb::ads {

// Defines every kind of the offer, the padlocks, the loader and the placement
// objects.
void register_ads(World& world);
// Once every screen is registered: stands the placement objects first in the
// rooms that hold them and makes the extras' locked buttons open the offer.
void attach_to_screens(World& world);

// Makes `kind` (already defined) a locked button of `extra`: while the
// extra's flag is not 1 its press opens the offer, and its timer 0 brings on
// the accept button 65 frames later.
void make_locked(World& world, std::string_view kind, const Extra& extra);

// Removes every piece of the offer and disarms every locked button's pending
// accept button (also run by the start button's press).
void close_unlock_offer(World& world);

// The play screen's menu button: the banner placer goes and so does the banner.
void remove_banner(World& world);

// Placement objects, by the name rooms list them with.
inline constexpr std::string_view kInitialiser = "reklam_baslat";
inline constexpr std::string_view kInterstitialLoader = "reklam_yukle";
inline constexpr std::string_view kInterstitialShower = "reklam_goster";
inline constexpr std::string_view kBannerPlacer = "reklam_bant";
inline constexpr std::string_view kRewardedInitialiser = "odul_reklam_baslat";
inline constexpr std::string_view kFlagLoader = "saveleri_ac";

}  // namespace tb::ads
