#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace tb::rhythm {

enum class Tempo { slow, medium, fast };

// One row of the rhythm table; an empty name means nothing sounds.
struct RhythmRow {
  int number;
  std::string_view medium, slow, fast;
  std::string_view intro;
  int intro_frames;  // 0 without an intro
  bool intro_loops;
  std::string_view after_intro;

  std::string_view loop(Tempo t) const { return t == Tempo::slow ? slow : t == Tempo::fast ? fast : medium; }
};

std::span<const RhythmRow> rhythm_rows();
// The row of `ritim` (1 to 15, compared with the app's tolerance), or null.
const RhythmRow* rhythm_row(double ritim);
// The loop that a tempo button plays for `ritim`, or "" for none.
std::string_view tempo_loop(double ritim, Tempo t);
// Every sound the table can name, each once.
std::vector<std::string_view> all_rhythm_sounds();

}  // namespace tb::rhythm
