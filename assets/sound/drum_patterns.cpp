/*
 * Holds the rhythms as text and turns them into strokes on a step grid, along with the step
 * lengths for three tempos. lane() strips the visual separators, so a character's index is its
 * step number, and bar_count() checks that both lanes fill the same whole bars. strokes() relies
 * on that check before it walks the hand and extra lanes side by side, taking keys from the
 * pattern's kit and accents from its grouping. The table is constant, so pointers from
 * drum_pattern() stay valid.
 */
#include "assets/sound/drum_patterns.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/sound/dsp.hpp"
#include "rhythm/rhythm_table.hpp"

namespace tb::sound {
namespace {

// Key pairs stand in the order doum, tek, ka. Where both keys of a pair are nonzero they sound
// together on the same step, as in the doum of kDavul.
constexpr Kit kDarbuka{{64, 0}, {60, 0}, {61, 0}};
constexpr Kit kConga{{64, 0}, {62, 0}, {63, 0}};
constexpr Kit kDavul{{36, 41}, {37, 0}, {37, 0}};
constexpr Kit kFrame{{64, 35}, {62, 0}, {61, 0}};

// clang-format off
constexpr std::array<DrumPattern, 15> kPatterns{{
    {1, "ikid", 2, 4, "1+1", 4,
     "D..kT.k.|D.DkT.kk",
     "S.s.S.s.|S.s.S.s.", kDarbuka, 100, 0, false},
    {2, "davul", 4, 4, "1+1+1+1", 4,
     "D...T.t.D.D.T...|D...T.t.D.tDT.tt",
     "................|................", kDavul, 96, 0, false},
    {3, "duyek", 4, 4, "2+2", 4,
     "D.Dk.kT.D.k.T.kk",
     "S.s.S.s.S.s.S.s.", kDarbuka, 0, 4, false},
    {4, "halay", 2, 4, "1+1", 4,
     "D.tTD.t.|D.tTD.tt",
     "....C...|....C.C.", kDavul, 112, 0, false},
    {5, "oryantal", 4, 4, "1+1+1+1", 4,
     "D.TkK.T.D.k.T.kt|D.TkK.T.DkDkTkTk",
     "S.s.S.s.S.s.S.s.|S.s.S.s.S.s.SsSs", kDarbuka, 100, 0, false},
    {6, "bes", 5, 4, "3+2", 4,
     "D...T.k.D.k.T...T.k.",
     "Z...........z.......", kFrame, 92, 0, true},
    {7, "slow", 4, 4, "2+2", 4,
     "D.....k.T.....k.",
     "..s...s...s...s.", kConga, 0, 1, false},
    {8, "wahda", 4, 4, "1+1+1+1", 4,
     "D.....k.T...k.k.|D...k.k.T.k.T.kk",
     "S...S...S...S...|S...S...S...S.s.", kDarbuka, 0, 2, false},
    {9, "ankara", 9, 8, "2+2+2+3", 2,
     "D.k.T.k.D.k.T.k.T.",
     "S.s.S.s.S.s.S.s.S.", kConga, 0, 4, false},
    {10, "ciftetelli", 8, 8, "3+3+2", 2,
     "D.k.k.T.k.k.T.k.|D.k.k.T.k.D.T.kk",
     "S.....S.....S...|S.....S.....S.s.", kDarbuka, 0, 4, false},
    {11, "yedi", 7, 8, "3+2+2", 2,
     "D.k.k.T.k.T.k.|D.k.D.T.k.T.kk",
     "C.....C...C...|C.....C...C...", kDarbuka, 250, 0, false},
    {12, "acik", 3, 4, "1+1+1", 4,
     "D.....T...k.|D...k.T...kk",
     "..s...s...s.|..s...s...s.", kConga, 0, 4, false},
    {13, "bes_sekiz", 5, 8, "3+2", 2,
     "D.k.k.T.k.|D.k.D.T.kk",
     "S.....S...|S.....S.s.", kDarbuka, 270, 0, false},
    {14, "alti_sekiz", 6, 8, "3+3", 2,
     "D.k.T.T.k.k.|D.k.k.T.k.TK",
     "H.h.h.H.h.h.|H.h.h.H.h.h.", kConga, 240, 0, false},
    {15, "dokuz", 9, 8, "2+2+2+3", 2,
     "D...T.k.D...T.T.k.",
     "C...C...C...C.....", kDarbuka, 270, 0, false},
}};
// clang-format on

std::string lane(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '|' && c != ' ') out += c;
  return out;
}

// First step of each beat group within a bar: "2+2+2+3" at 2 steps per beat gives 0, 4, 8, 12. The
// groups must add up to p.beats, here 9, or it throws.
std::vector<int> group_starts(const DrumPattern& p) {
  std::vector<int> starts;
  int beat = 0;
  std::size_t i = 0;
  while (i < p.grouping.size()) {
    starts.push_back(beat * p.steps_per_beat);
    int n = 0;
    while (i < p.grouping.size() && std::isdigit(static_cast<unsigned char>(p.grouping[i])))
      n = n * 10 + (p.grouping[i++] - '0');
    beat += n;
    // Steps over the separator; without this the outer loop would stay on it forever.
    if (i < p.grouping.size()) ++i;  // '+'
  }
  if (beat != p.beats) throw std::runtime_error("grouping does not fill the bar of " + std::string(p.name));
  return starts;
}

// Case is ignored here and decides loudness in strokes(). A result of 0 means no stroke, which
// covers rests and unlisted letters.
int extra_key(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'S': return 54;
    case 'C': return 39;
    case 'Z': return 53;
    case 'H': return 42;
    default: return 0;
  }
}

}  // namespace

const std::array<DrumPattern, 15>& drum_patterns() { return kPatterns; }

// Searches by the rhythm field, not by array index; null when no pattern has that number.
const DrumPattern* drum_pattern(int rhythm) {
  for (const DrumPattern& p : kPatterns)
    if (p.rhythm == rhythm) return &p;
  return nullptr;
}

int steps_per_bar(const DrumPattern& p) { return p.beats * p.steps_per_beat; }

int bar_count(const DrumPattern& p) {
  const std::size_t hand = lane(p.hand).size();
  const auto bar = static_cast<std::size_t>(steps_per_bar(p));
  // An empty lane needs its own test, since 0 % bar is 0 and would pass as zero bars. Equal
  // lengths let strokes() index both lanes with one step.
  if (hand == 0 || hand % bar != 0 || lane(p.extra).size() != hand)
    throw std::runtime_error("rhythm " + std::string(p.name) + " does not fill whole bars");
  return static_cast<int>(hand / bar);
}

std::array<int, 3> slow_medium_fast_step_frames(const DrumPattern& p) {
  double medium;
  if (p.intro_bars > 0) {
    // The loop after the intro keeps the intro's tempo, so it lands on the beat.
    const rhythm::RhythmRow* row = rhythm::rhythm_row(p.rhythm);
    if (!row || row->intro_frames <= 0) throw std::runtime_error("no intro length for " + std::string(p.name));
    // intro_frames counts sixtieths of a second, so one of them is 800 audio frames.
    const double intro = row->intro_frames * (double(kRate) / 60.0);
    medium = intro / (p.intro_bars * steps_per_bar(p));
  } else {
    medium = 60.0 / p.medium_bpm / p.steps_per_beat * kRate;
  }
  // At least one block, so that a step cannot round down to zero length.
  auto grid = [](double frames) { return static_cast<int>(std::max<std::int64_t>(kBlock, snap_to_block(frames))); };
  // Slow and fast scale the unrounded medium and are snapped separately. At 96 bpm and 4 steps per
  // beat medium is 7500, which gives 9344, 7488 and 6016.
  return {grid(medium * 1.25), grid(medium), grid(medium * 0.8)};
}

std::vector<Stroke> strokes(const DrumPattern& p) {
  const std::string hand = lane(p.hand), extra = lane(p.extra);
  // Called for its exception alone; the indexing of extra below depends on it.
  bar_count(p);
  const std::vector<int> accents = group_starts(p);
  const int bar = steps_per_bar(p);
  std::vector<Stroke> out;
  for (int step = 0; step < static_cast<int>(hand.size()); ++step) {
    // The remainder maps the step into its bar, so accents recur in later bars.
    const bool accent = std::find(accents.begin(), accents.end(), step % bar) != accents.end();
    auto velocity = [&](char c) {
      const bool loud = std::isupper(static_cast<unsigned char>(c));
      // Loud strokes give 104, or 122 on an accent; soft ones give 58, or 76.
      return std::min(127, (loud ? 104 : 58) + (accent ? 18 : 0));
    };
    const char h = hand[static_cast<std::size_t>(step)];
    const std::array<int, 2>* keys = nullptr;
    switch (std::toupper(static_cast<unsigned char>(h))) {
      case 'D': keys = &p.kit.doum; break;
      case 'T': keys = &p.kit.tek; break;
      case 'K': keys = &p.kit.ka; break;
      default: break;
    }
    if (keys)
      for (int key : *keys)
        if (key) out.push_back({step, key, velocity(h)});
    const char x = extra[static_cast<std::size_t>(step)];
    // The extra lane sits 20 under the hand, so its velocities run from 38 to 102.
    if (const int key = extra_key(x)) out.push_back({step, key, velocity(x) - 20});
  }
  return out;
}

}  // namespace tb::sound
