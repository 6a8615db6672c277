#pragma once
// Melodies of the intro clips and the song. One token per step: a note name
// with its octave (a4, c#5, bb4), '-' to hold the note before, '.' for rest.
#include <string_view>
#include <vector>

namespace tb::sound {

struct Line {
  int program;
  int velocity;
  std::string_view notes;
};

struct Phrase {
  std::string_view clip;
  int rhythm;          // whose drums play under it (0: none)
  int steps_per_bar;   // melody steps in one bar of that rhythm
  int bars;
  std::vector<Line> lines;  // melody first
};

const std::vector<Phrase>& intro_phrases();
const Phrase* intro_phrase(std::string_view clip);

// The song: a traditional nursery tune, looping.
struct Song {
  std::string_view clip;
  double bpm;  // steps per minute
  std::vector<Line> lines;
};
const Song& song();

// Parses a line into one entry per step: a MIDI key, -1 for hold, 0 for rest.
std::vector<int> parse_line(std::string_view notes);

}  // namespace tb::sound
