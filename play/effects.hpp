#pragma once
// The selection effects of the play screen that the rhythm and voice buttons
// bring on: the rising particles of both families, the barrier that sends
// them back down, the voice glow, and the size of the padlocks on the buttons.
#include <array>
#include <string_view>

#include "engine/kind.hpp"
#include "ui/themed.hpp"

namespace tb {
class World;
}

namespace tb::play {

// Two families of one behaviour, with their own looks by theme.
struct ParticleKind {
  std::string_view kind, look;  // the look shown while no theme is stored
  ui::ThemedLooks themed;
};
inline constexpr std::array<ParticleKind, 2> kParticles{{
    {"mavi_top", "mavi_yuvarlak0", {"mavi_yuvarlak", "mavi_yuvarlak2", "mavi_yuvarlak3", "mavi_yuvarlak4"}},
    {"mavi_top1", "mavi_yuvarlak0", {"mavi_yuvarlak1", "mavi_yuvarlak2", "mavi_yuvarlak3", "mavi_yuvarlak4"}},
}};
inline constexpr double kParticleDepth = 3;
// Each cycle a particle rises faster by one of these, picked at random.
inline constexpr std::array<double, 4> kParticlePicks{0.1, 0.2, 0.6, 1};

inline constexpr std::string_view kParticleBarrier = "mavi_top_carpici";
inline constexpr std::string_view kVoiceGlow = "sayi_isik";
inline constexpr double kVoiceGlowDepth = 8;  // behind the button it marks

inline constexpr double kPadlockScale = 0.34;

// The hook the padlocks are built with on the play screen: drawn small, at
// the button's corner, so the button still shows what it selects.
void small_padlock(World& world, Kind& k);

// Defines the particles, the barrier and the voice glow.
void register_effects(World& world);

}  // namespace tb::play
