#pragma once
// The fifteen rhythm buttons `r1` to `r15`: one family built from its table.
#include <array>
#include <optional>
#include <string_view>

#include "engine/kind.hpp"
#include "play/layout.hpp"
#include "state/app_state.hpp"
#include "ui/selector.hpp"

namespace tb {
class World;
}

namespace tb::rhythm {

using Family = ui::SelectorFamily;

struct RhythmButton {
  std::string_view kind;
  int number;  // what the press sets `ritim` to
  Family family;
  double ring_speed;           // the rhythm ring's animation speed (themed only)
  std::optional<Field> lock;   // the unlock flag that must be 1, if it starts locked
  std::string_view icon;       // the drum and beat of the rhythm, drawn on the button
};

inline constexpr std::array<RhythmButton, 15> kRhythmButtons{{
    {"r1", 1, Family::themed, 0.047, {}, "simge_ritim_1"},
    {"r2", 2, Family::themed, 0.1, {}, "simge_ritim_2"},
    {"r3", 3, Family::themed, 0.036, {}, "simge_ritim_3"},
    {"r4", 4, Family::themed, 0.1, {}, "simge_ritim_4"},
    {"r5", 5, Family::themed, 0.039, Field::cikcikac, "simge_ritim_5"},
    {"r6", 6, Family::themed, 0.036, Field::yankiac, "simge_ritim_6"},
    {"r7", 7, Family::plain, 0, {}, "simge_ritim_7"},
    {"r8", 8, Family::plain, 0, {}, "simge_ritim_8"},
    {"r9", 9, Family::plain, 0, {}, "simge_ritim_9"},
    {"r10", 10, Family::plain, 0, {}, "simge_ritim_10"},
    {"r11", 11, Family::plain, 0, {}, "simge_ritim_11"},
    {"r12", 12, Family::plain, 0, {}, "simge_ritim_12"},
    {"r13", 13, Family::plain, 0, {}, "simge_ritim_13"},
    {"r14", 14, Family::plain, 0, {}, "simge_ritim_14"},
    {"r15", 15, Family::plain, 0, {}, "simge_ritim_15"},
}};

inline constexpr ui::SelectorLookNames kRhythmLooks{
    {"duss", "dv2", "dv3", "dv4"}, {"aacikdus1", "dusst2_acik", "dusst3_acik", "dusst4_acik"}, "duss", "aacikdus"};

// A press on r1, r2 or r3 gives these the plain unselected look whatever the theme.
inline constexpr std::array<std::string_view, 3> kPlainAfterFirstThree{"r13", "r14", "r15"};

// Defines r1 to r15; `finish_button` is the hook each button is finished
// with (the locked ones' offer).
void register_rhythm_buttons(World& world, const KindHook& finish_button = {});
// The grid of rhythm buttons; `after_button` is called after each button is
// placed (a padlock on a locked one).
void place_rhythm_buttons(Room& room, const play::layout::AfterButton& after_button = {});

}  // namespace tb::rhythm
