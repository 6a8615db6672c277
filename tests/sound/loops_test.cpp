// Rhythm loops, intros and the song: lengths that keep the beat, seams that
// do not click.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/sound/drum_patterns.hpp"
#include "assets/sound/dsp.hpp"
#include "assets/sound/phrases.hpp"
#include "rhythm/rhythm_table.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

using testing::generated_bank;
using testing::mono_clip;

// A repeating clip with its rhythm's pattern and the length of one pattern step, in frames, at the
// clip's tempo.
struct TempoLoop {
  std::string_view name;
  const DrumPattern* pattern;
  int step_frames;
};

std::vector<TempoLoop> tempo_loops() {
  std::vector<TempoLoop> out;
  for (const rhythm::RhythmRow& row : rhythm::rhythm_rows()) {
    const DrumPattern* p = drum_pattern(row.number);
    const auto steps = slow_medium_fast_step_frames(*p);
    // The loop that follows an intro has no tempo column of its own: it shares the medium step,
    // steps[1].
    for (auto [name, step] : {std::pair{row.slow, steps[0]}, std::pair{row.medium, steps[1]},
                              std::pair{row.fast, steps[2]}, std::pair{row.after_intro, steps[1]}})
      if (!name.empty()) out.push_back({name, p, step});
  }
  return out;
}

TEST(RhythmLoops, EachLoopIsAWholeNumberOfBarsAtItsTempo) {
  for (const TempoLoop& l : tempo_loops()) {
    const std::size_t bar = static_cast<std::size_t>(steps_per_bar(*l.pattern) * l.step_frames);
    const std::size_t frames = generated_bank().clip(l.name).frames;
    // An absent or empty clip would pass the bar check below, since 0 % bar is 0.
    ASSERT_GT(frames, 0u) << l.name;
    EXPECT_EQ(frames % bar, 0u) << l.name << ": " << frames << " frames, bar of " << bar;
    // FluidSynth renders block by block, so steps of whole blocks let each one begin exactly on a
    // block edge.
    EXPECT_EQ(l.step_frames % kBlock, 0) << l.name << " steps off FluidSynth's block grid";
  }
}

TEST(RhythmLoops, TempoColumnsPlayTheSameRhythmSlowerAndFaster) {
  for (const rhythm::RhythmRow& row : rhythm::rhythm_rows()) {
    // Length stands in for tempo here, so both outer columns are needed; a missing medium only
    // drops the two comparisons with it.
    if (row.slow.empty() || row.fast.empty()) continue;
    const std::size_t slow = generated_bank().clip(row.slow).frames;
    const std::size_t fast = generated_bank().clip(row.fast).frames;
    EXPECT_GT(slow, fast) << row.number;
    if (!row.medium.empty()) {
      const std::size_t medium = generated_bank().clip(row.medium).frames;
      EXPECT_GT(slow, medium) << row.number;
      EXPECT_GT(medium, fast) << row.number;
    }
  }
}

TEST(RhythmLoops, FifteenDistinctPatterns) {
  std::set<std::string> seen;
  // The key leaves out the pattern's name, so a copy under a new name is caught, while the same
  // strokes over another number of beats count as distinct.
  for (const DrumPattern& p : drum_patterns())
    EXPECT_TRUE(seen.insert(std::string(p.hand) + "/" + std::to_string(p.beats) + "/" + std::string(p.extra)).second)
        << p.name;
  EXPECT_EQ(seen.size(), 15u);
}

TEST(RhythmLoops, NamedMetersAreWhatTheirNamesSay) {
  struct Meter {
    int rhythm, beats, unit;
    std::string_view grouping;
  };
  for (const Meter& m : {Meter{15, 9, 8, "2+2+2+3"}, Meter{13, 5, 8, ""}, Meter{14, 6, 8, ""}, Meter{9, 9, 8, ""}}) {
    const DrumPattern* p = drum_pattern(m.rhythm);
    EXPECT_EQ(p->beats, m.beats) << p->name;
    EXPECT_EQ(p->beat_unit, m.unit) << p->name;
    // An empty grouping in the list means it is not checked: rhythms 15 and 9 are both 9/8, but
    // only 15 has its 2+2+2+3 pinned down.
    if (!m.grouping.empty()) {
      EXPECT_EQ(p->grouping, m.grouping) << p->name;
    }
  }
}

TEST(LoopSeams, EveryLoopingSoundJoinsItsEndToItsStartSmoothly) {
  std::vector<std::string_view> looping;
  // These names already include the loops played after intros; intros that repeat and the song
  // have to be added separately.
  for (const TempoLoop& l : tempo_loops()) looping.push_back(l.name);
  for (const rhythm::RhythmRow& row : rhythm::rhythm_rows())
    if (row.intro_loops) looping.push_back(row.intro);
  looping.push_back(song().clip);
  for (std::string_view name : looping) {
    const std::vector<float> x = mono_clip(name);
    ASSERT_FALSE(x.empty()) << name;
    EXPECT_LE(seam_roughness(x), 1.0) << name;
  }
}

TEST(Intros, LastTheirIntroLengthAtSixtyFramesASecond) {
  for (const rhythm::RhythmRow& row : rhythm::rhythm_rows()) {
    if (row.intro.empty()) continue;
    // The table counts intro length in sixtieths of a second. At 48 kHz each is 800 audio frames,
    // so an intro_frames of 120 would require exactly 96000.
    EXPECT_EQ(generated_bank().clip(row.intro).frames, static_cast<std::size_t>(row.intro_frames) * (kRate / 60))
        << row.intro;
  }
}

TEST(Intros, TheLoopAfterAnIntroKeepsTheIntrosBeat) {
  // The intro spans whole bars of its rhythm; the loop's bar may differ only
  // by the rounding of its steps to FluidSynth's block grid.
  for (const rhythm::RhythmRow& row : rhythm::rhythm_rows()) {
    if (row.after_intro.empty()) continue;
    const DrumPattern* p = drum_pattern(row.number);
    // intro_bars is the divisor below, so a pattern without intro bars has to stop the test here.
    ASSERT_GT(p->intro_bars, 0) << row.intro;
    const double intro_bar = double(row.intro_frames) * (kRate / 60) / p->intro_bars;
    const double loop_bar = double(steps_per_bar(*p) * slow_medium_fast_step_frames(*p)[1]);
    // Rounding a step to the nearest block moves it by at most half a block, and a bar adds up
    // that error over its steps. With 16 steps and blocks of 64 frames, the bars could differ by
    // 512 frames.
    EXPECT_NEAR(loop_bar, intro_bar, steps_per_bar(*p) * kBlock / 2.0) << row.after_intro;
  }
}

}  // namespace
}  // namespace tb::sound
