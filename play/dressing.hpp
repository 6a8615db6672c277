#pragma once
// The play screen's dressing objects that other sections act on: the signal
// effect, the tempo lights, the rings and the rhythm choice's effects.
#include <array>
#include <string_view>

#include "ui/themed.hpp"

namespace tb {
class World;
}

namespace tb::play {

inline constexpr std::string_view kSignal = "o_satarinf_efekt";
inline constexpr std::string_view kLightStrip = "isiklraa";
inline constexpr std::string_view kTempoLight = "ektaharake";
inline constexpr std::string_view kRing = "o_halka";
inline constexpr std::string_view kFadingRing = "o_halka_kaybol";
inline constexpr std::string_view kRhythmParticle = "mavi_top";
inline constexpr std::string_view kRhythmGlow = "ritim_isik";

// One dressing kind: its default look (shown while no theme is stored), its
// looks by theme where it has them, and its depth.
struct Dressing {
  std::string_view kind, look;
  ui::ThemedLooks themed;
  double depth;
};
inline constexpr std::array<Dressing, 7> kDressing{{
    {kSignal, "satarinf_efekt", {}, 6},
    {kLightStrip, "isiklraa", {}, 5},
    {kTempoLight, "ektaharake", {}, 5},
    {kRing, "halka0", {"halka", "halka2", "halka3", "halka4"}, 4},
    {kFadingRing, "halka0", {"halka", "halka2", "halka3", "halka4"}, 4},
    {kRhythmParticle, "mavi_yuvarlak0", {"mavi_yuvarlak", "mavi_yuvarlak2", "mavi_yuvarlak3", "mavi_yuvarlak4"}, 3},
    {kRhythmGlow, "ritim_isik", {}, 8},
}};
// The tempo light's still look.
inline constexpr std::string_view kTempoLightStill = "ritim_sans";

// Defines the dressing kinds.
void register_dressing(World& world);
// Defines the play screen `arkaplan`: its dressing, the rhythm section and
// the keyboard, in the order they are created.
void register_play_room(World& world);

}  // namespace tb::play
