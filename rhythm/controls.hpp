#pragma once
// The tempo buttons, the intro button and the start/stop slot of the play
// screen, and the three sound operations that read the rhythm table.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/handles.hpp"
#include "engine/kind.hpp"
#include "rhythm/rhythm_table.hpp"
#include "ui/themed.hpp"

namespace tb {
class World;
struct Room;
struct Object;
}  // namespace tb

namespace tb::rhythm {

inline constexpr double kPriority = 1;  // every rhythm sound

// ---- the sound operations
// Stops every sound, then loops the tempo's loop of `ritim`'s row, if any.
void start_tempo(World& world, Tempo tempo);
// Stops every sound, then plays `ritim`'s intro clip and arms the intro
// button's timer for its length; without an intro it disarms that timer.
void start_intro(World& world, Object& intro_button);
// Loops the loop after intro of the rhythm `ritim` holds now, if any.
void end_intro(World& world);
// Disarms a pending intro end, so a stopped or changed rhythm never starts
// again by itself. Every press that starts or stops a rhythm calls it.
void cancel_intro(World& world);

// ---- the controls
struct TempoButton {
  std::string_view kind;
  Tempo tempo;
  std::string_view normal, lit;
  double light_speed;  // animation speed of the tempo lights at this tempo
};
inline constexpr std::array<TempoButton, 3> kTempoButtons{{
    {"o_eksi", Tempo::slow, "eksi", "eksi_yesil", 0.05},
    {"o_orta", Tempo::medium, "orta", "orta_yesil", 0.1},
    {"o_arti", Tempo::fast, "arti", "artiyesil", 0.4},
}};
inline constexpr int kMediumStartTimer = 0;  // of o_orta: a rhythm button arms it

struct IntroButton {
  std::string_view kind, idle, lit;
  double idle_speed, lit_speed;
  int timer;
};
inline constexpr IntroButton kIntro{"o_intro", "dus_uzun", "dus_uzun_acik", 0.5, 0.1, 0};

// The two kinds that take turns in the start/stop slot: the default look
// shows while no theme is stored.
struct SlotButton {
  std::string_view kind, default_look;
  ui::ThemedLooks looks;
};
inline constexpr SlotButton kStartButton{"o_starting", "playv0", {"starting", "playv2", "playv3", "playv4"}};
inline constexpr SlotButton kStopButton{"o_stping", "stopv0", {"stoping", "stopv2", "stopv3", "stopv4"}};
inline constexpr double kStopSpeed = 0.3;  // the stop button's own animation
// The fading ring starts here, from the stop button's position.
inline constexpr double kRingDx = -5, kRingDy = -15;

// Pictures of the rhythm section with no behaviour of their own.
struct Plain {
  std::string_view kind, look;
};
inline constexpr Plain kRhythmHint{"o_rit_tanit", "rit_tanit"};
inline constexpr Plain kScreen{"ekran_stops", "ekran_stops"};
// Drumsticks laid over the intro button's drum, which is the pads' drum: they
// tell it from the animal pads beside it.
inline constexpr Plain kIntroSticks{"o_intro_tokmak", "intro_tokmak"};
inline constexpr double kIntroSticksDy = -14;  // over the drum's head
inline constexpr std::string_view kScreenPlaying = "palying";

// The rhythm buttons' unselected look, which the stop press restores.
inline constexpr ui::ThemedLooks kRhythmButtonIdle{"duss", "dv2", "dv3", "dv4"};
// Each rhythm button kind enters itself when it is registered, after the
// controls, so the stop press resets the buttons that exist.
void add_rhythm_button(World& world, KindId kind);

// What an unlocked rhythm button's press does to the controls: the medium
// start is armed for the next frame, the screen shows idle (white effect,
// start button in the slot without its creation action), the tempo looks go
// back to normal and every sound stops, a pending intro end with them.
void rest_for_choice(World& world);

// Tints of the signal effect: playing and idle.
inline constexpr std::uint32_t kPlayingTint = 0xFF0000, kIdleTint = 0xFFFFFF;

// Defines the tempo, intro, start and stop buttons, the rhythm hint and the
// screen picture; `finish_start` is the hook the start button is finished
// with (its press).
void register_controls(World& world, const KindHook& finish_start = {});
// The rhythm section's objects on the play screen, in creation order.
void place_rhythm_section(Room& room);

}  // namespace tb::rhythm
