#pragma once
// The play screen's dressing: the theme layers and the logo, the effects the
// rhythm section acts on (signal effect, tempo lights, rings, rhythm glow),
// the screen pictures and the picture toggle (the particles are
// play/effects.hpp's).
#include <array>
#include <optional>
#include <string_view>

#include "play/layout.hpp"
#include "ui/themed.hpp"

namespace tb {
class World;
struct Room;
}  // namespace tb

namespace tb::play {

inline constexpr std::string_view kSignal = "o_satarinf_efekt";
inline constexpr std::string_view kLightStrip = "isiklraa";
inline constexpr std::string_view kTempoLight = "ektaharake";
inline constexpr std::string_view kRing = "o_halka";
inline constexpr std::string_view kFadingRing = "o_halka_kaybol";
inline constexpr std::string_view kRhythmParticle = "mavi_top";
inline constexpr std::string_view kRhythmGlow = "ritim_isik";
inline constexpr std::string_view kBackground = "o_arkalarim";
inline constexpr std::string_view kMovingLayer = "o_pembesi";
inline constexpr std::string_view kFrontLayer = "o_pembe_onu";
inline constexpr std::string_view kLogo = "o_velmo_logo";
inline constexpr std::string_view kPictureFrame = "cerceves";
inline constexpr std::string_view kVoiceScreen = "ekrani";
inline constexpr std::string_view kRhythmScreen = "ekran_rim";
inline constexpr std::string_view kToggleOn = "baslar_cal";
inline constexpr std::string_view kToggleOff = "baslar_kap";
// The band above the screen that sends the moving layer back to its start.
inline constexpr std::string_view kLayerBarrier = "o_pembe_sinir";

// One dressing kind: its default look (shown while no theme is stored), its
// looks by theme where it has them, its depth, and what its creation action
// does besides: lower the depth, set the animation speed (after the themed
// look, which starts at speed 1), hide it.
struct Dressing {
  std::string_view kind, look;
  ui::ThemedLooks themed;
  double depth;
  double lowered = 0;
  std::optional<double> speed{};
  bool hidden = false;
};
inline constexpr std::array<Dressing, 16> kDressing{{
    {kBackground, "arka0", {"arkaplanim", "arkalar2", "arka3", "arka4"}, 200},
    {kMovingLayer, "pembesi0", {"pembesi", "pembesi2", "pembesi3", "pembesi4"}, 15},
    {kFrontLayer, "pembe_onu0", {"pembe_onu", "a2", "a3", "a4"}, 10},
    {kLayerBarrier, "mavi_top_carpici", {}, 200},
    // In front of everything but the offer, whatever the sections' depths.
    {kLogo, "velmo_logo0", {}, 0, 999},
    {kSignal, "satarinf_efekt", {}, 6},
    {kLightStrip, "isiklraa", {}, 5, 0, 0.2},
    {kTempoLight, "ektaharake", {}, 5, 0, 0},
    {kRing, "halka0", {"halka", "halka2", "halka3", "halka4"}, 4, 18, {}, true},
    {kFadingRing, "halka0", {"halka", "halka2", "halka3", "halka4"}, 4, 20, 0},
    {kRhythmGlow, "ritim_isik", {}, 8},
    {kPictureFrame, "cerceves", {}, -1, 0, 0},
    {kVoiceScreen, "ekrani", {}, 6},
    {kRhythmScreen, "ekran_rim", {}, 6},
    {kToggleOn, "baslar_cal", {}, 6},
    {kToggleOff, "baslar_kap", {}, 6},
}};

// The logo by theme, in Turkish and in English (`dil` 0 and 1).
struct LogoLooks {
  std::string_view tr, en;
};
inline constexpr std::array<LogoLooks, 4> kLogoLooks{{
    {"velmo_logo", "velmo_logo1"}, {"t2_tr", "t2_ing"}, {"t3_tr", "t3_ing"}, {"t4_tr", "t4_ing"}}};

// The tempo light stands still in this look once its first timer has run.
inline constexpr std::string_view kTempoLightStill = "ritim_sans";
inline constexpr double kTempoLightStillAfter = 230;

inline constexpr layout::Point kMovingLayerStart{400, 400};

inline constexpr std::string_view kSignalPath = "satarinf_yolu";
inline constexpr double kSignalSpeed = 0.5;

// The picture toggle: its first look's speed and when the open look follows.
inline constexpr double kToggleSpeed = 0.7, kToggleOpensAfter = 15;
inline constexpr std::string_view kToggleOpen = "bas_aacik";

// Defines the dressing kinds.
void register_dressing(World& world);
// Puts the dressing on the play screen, after the theme loader and before
// the sections' objects.
void place_dressing(Room& room);

}  // namespace tb::play
