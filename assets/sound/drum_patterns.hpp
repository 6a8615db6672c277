#pragma once
// The fifteen rhythms in hand-drum notation. One character per step:
// D doum, T tek, K ka (upper case struck, lower case soft), '.' rest; the
// extra lane adds S tambourine, C hand clap, Z bell, H closed hi-hat (lower
// case soft). '|' and spaces only help the eye.
#include <array>
#include <string_view>
#include <vector>

namespace tb::sound {

struct Kit {
  std::array<int, 2> doum, tek, ka;  // General MIDI percussion keys, 0 unused
};

struct DrumPattern {
  int rhythm;  // row of the rhythm table
  std::string_view name;
  int beats, beat_unit;       // meter: 9/8 is 9 beats of an eighth
  std::string_view grouping;  // beats per group, accents fall on group starts
  int steps_per_beat;
  std::string_view hand;
  std::string_view extra;
  Kit kit;
  double medium_bpm;  // beats per minute; rhythms with an intro take theirs from it
  int intro_bars;     // bars the intro clip lasts, 0 without an intro
  bool echo;          // the echo rhythm repeats its strokes
};

const std::array<DrumPattern, 15>& drum_patterns();
const DrumPattern* drum_pattern(int rhythm);

// A stroke on the step grid.
struct Stroke {
  int step;
  int key;
  int velocity;
};

int steps_per_bar(const DrumPattern& p);
int bar_count(const DrumPattern& p);  // throws when a lane does not fill whole bars
std::array<int, 3> slow_medium_fast_step_frames(const DrumPattern& p);  // multiples of 64
std::vector<Stroke> strokes(const DrumPattern& p);

}  // namespace tb::sound
