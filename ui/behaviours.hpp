#pragma once
// Frame-counted behaviours of screen elements: each is attached to a kind
// with the values that element uses, and keeps its state in the object
// (look, fields, timers), so a kind swap or a deactivation loses nothing.
//
// Attach behaviours before chaining the kind's own handlers: each one is
// appended to the kind's create/early/step/timer slots with tb::chain, and
// the kind's own code should run after them. A behaviour claims the timer
// slots it uses (tb::claim_timer); two claiming one slot fail at once. Those
// that name a kind or a path take the world and resolve the name there.
//
// Every threshold goes through the tolerance helpers of engine/number.hpp, so
// sums of decimal steps reach their targets on the expected update.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kind.hpp"
#include "engine/path.hpp"

namespace tb {
class World;
}

namespace tb::ui {

// Timer slots the behaviours use unless told otherwise; pass another slot
// where the element's own code needs this one. Swap pairs use timer 0.
inline constexpr int kTimelineTimer = 4;  // stepped fade-in, cascades
inline constexpr int kStopTimer = 5;      // timed rise stop, spin-in hand-over
inline constexpr int kRemoveTimer = 6;    // removal after a fade-out, exit or grow
inline constexpr int kStartTimer = 7;     // delayed fade-in, fade-out, exit, path starts
inline constexpr int kAppearTimer = 8;    // delayed appearance
inline constexpr int kHoldTimer = 9;      // held fade-in

// ---- pop-in
// Created at scale 0; every update adds `step` until the scale reaches 0.99,
// from then on it is exactly 1.
void pop_in(Kind& k, double step);

// ---- fade-ins (all start at alpha 0)
// Adds `step` every update, for good.
void open_fade_in(Kind& k, double step);

struct HeldFadeIn {
  double step = 0.1;
  double hold = 50;               // frames until alpha is pinned at 1
  bool timer_sets_alpha = false;  // the hold timer itself sets alpha to 1 once
  int timer = kHoldTimer;
};
// Adds the step every update until the hold timer fires; after that every
// update sets alpha to 1 (or, with timer_sets_alpha, the timer sets it once).
void held_fade_in(Kind& k, const HeldFadeIn& p);

enum class Reach { above, at_least };
// Every update: add the step unless done; done once alpha is above (or at
// least) the threshold; when done, alpha is exactly 1.
void snapping_fade_in(Kind& k, double step, double threshold, Reach reach);

struct DelayedFadeIn {
  double step = 0.1;
  double start_after = 0;  // frames after creation
  bool cap_at_one = false;  // alpha above 1 is set back to 1
  int timer = kStartTimer;
};
// Alpha is held at 0 every update until the start timer fires; from then on
// every update adds the step.
void delayed_fade_in(Kind& k, const DelayedFadeIn& p);

struct AlphaAt {
  double frame;  // frames after creation
  double alpha;
};
// Alpha 0 at creation, then the listed values at the listed frames.
void stepped_fade_in(Kind& k, std::vector<AlphaAt> steps, int timer = kTimelineTimer);

// ---- delayed appearance
// Invisible (yet pressable) for `delay` frames, then opaque at once.
void delayed_appearance(Kind& k, double delay = 15, int timer = kAppearTimer);

// ---- removal
// Removes the element `frames` after its creation.
void remove_after(Kind& k, double frames, int timer = kRemoveTimer);

// ---- fade-out
struct FadeOut {
  double step = 0.1;
  double start_after = 0;   // 0: every update from the first one
  double remove_after = 0;  // frames after creation; 0: never removed
  int start_timer = kStartTimer;
  int remove_timer = kRemoveTimer;
};
// Subtracts the step from whatever alpha the element has. With start_after 0
// it needs no creation action, so a kind swapped in without one fades too.
void fade_out(Kind& k, const FadeOut& p);

// ---- grow-and-fade exit
enum class CountFrom { creation, start };
struct GrowAndFadeExit {
  double start_after = 0;  // 0: from creation
  double scale_step = 0.1;
  double alpha_step = 0.1;  // subtracted
  double remove_after = 200;
  CountFrom removal_from = CountFrom::start;
  std::optional<double> start_scale = std::nullopt;  // set at creation when given
  int start_timer = kStartTimer;
  int remove_timer = kRemoveTimer;
};
// From the start on, every update grows the scale (both axes) and lowers
// alpha, past 0; removal is by frame count alone, never by visibility.
void grow_and_fade_exit(Kind& k, const GrowAndFadeExit& p);

// ---- movement
// Moves by (dx, dy) every update, for good.
void slide(Kind& k, double dx, double dy);
// Rises `speed` pixels every update from creation; a timer `stop_after`
// frames after creation stops it, after stop_after moves in all.
void timed_rise(Kind& k, double speed, double stop_after, int timer = kStopTimer);

struct PathMove {
  std::string path{};
  std::vector<double> speeds{};  // one is used; several: one picked at random at creation
  PathEnd end = PathEnd::stop;
  bool relative = true;    // laid from the element's position when it starts
  double start_after = 0;  // 0: at creation
  int timer = kStartTimer;
};
void path_move(World& w, Kind& k, const PathMove& p);

// Turns by `degrees` every update; `after` frames after creation the element
// is removed and `into` is created at its position.
void spin_in(World& w, Kind& k, double degrees, double after, std::string_view into,
             int timer = kStopTimer);

// Created at scale 0, grows by `step` every update with no limit; removed
// `frames` after creation.
void open_grow(Kind& k, double step, double frames, int timer = kRemoveTimer);

// ---- idle swap pairs
struct SwapSide {
  std::vector<double> speeds{0};        // animation speed; several: picked at random
  std::optional<double> start_frame{};  // picture frame to start from
  std::vector<double> durations{};      // several: picked at random; none: no swap back
};
// Each creation sets the side's speed (and start frame) and arms the timer
// with a fresh duration; the timer replaces the element with the partner
// kind, running the partner's creation action.
void swap_side(World& w, Kind& k, const SwapSide& side, std::string_view partner, int timer = 0);
void swap_pair(World& w, Kind& a, const SwapSide& side_a, Kind& b, const SwapSide& side_b,
               int timer = 0);
// Still for one of `durations` frames, then animating for good at one of
// `speeds`.
void delayed_animation(Kind& k, std::vector<double> durations, std::vector<double> speeds,
                       int timer = 0);

// ---- timelines and cascades
struct Cue {
  double at;  // frames after creation; 0 runs in the creation action
  Handler action;
};
// Runs each cue at its frame, on one timer slot that re-arms itself; two
// timelines on one kind need two slots.
void timeline(Kind& k, std::vector<Cue> cues, int timer = kTimelineTimer);

struct Spawn {
  double at;  // frames after the creating element's creation
  std::string kind;
  double x = 0, y = 0;
};
// The element's creation brings on the listed elements at their frames.
void cascade(World& w, Kind& k, const std::vector<Spawn>& spawns, int timer = kTimelineTimer);

}  // namespace tb::ui
