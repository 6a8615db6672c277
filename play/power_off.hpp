#pragma once
// The power-off button `povero` and its switch-off sequence: every sound
// stops, the voice and rhythm buttons go dark three at a time, the screen
// pictures vanish, an interstitial shows when one is ready, and the exit
// screen follows 36 frames after the last press.
#include <array>
#include <string_view>

namespace tb {
class World;
struct Room;
}  // namespace tb

namespace tb::play {

inline constexpr std::string_view kPowerButton = "povero";

// One timer of the sequence: when it runs after the press and what it does.
struct PowerStep {
  double frame;
  std::array<std::string_view, 3> dark;    // buttons that take the dark look
  std::array<std::string_view, 5> hidden;  // pictures that go fully transparent
  bool interstitial = false;               // first, shows one when it is ready
  bool leave = false;                      // goes to the exit screen
};
inline constexpr std::array<PowerStep, 9> kPowerSteps{{
    {20, {"s1", "s5", "s9"}, {}},
    {22, {"s2", "s6", "s10"}, {}},
    {24, {"s3", "s7", "s11"}, {}},
    {26, {"s4", "s8", "s12"}, {}},
    {28, {"r1", "r5", "r9"}, {"ekrani"}},
    {30, {"r2", "r6", "r10"}, {}},
    {32, {"r3", "r7", "r11"}, {"ekran", "ektaharake", "ekran_stops", "ekran_rim", "cerceves"}},
    {34, {"r4", "r8", "r12"}, {}, true},
    {36, {}, {}, false, true},
}};

// Defines `povero`.
void register_power_off(World& world);
// Puts the power-off button on the play screen.
void place_power_button(Room& room);

}  // namespace tb::play
