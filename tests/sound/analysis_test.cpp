// The measuring tools the bank is tuned and checked with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "assets/sound/analysis.hpp"
#include "assets/sound/clips.hpp"
#include "assets/sound/dsp.hpp"

namespace tb::sound {
namespace {

// A tone with a few harmonics, a 3 ms attack and a decay, like a plucked string.
std::vector<float> tone(double hz, double seconds, double decay = 1.5) {
  std::vector<float> x(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t = double(i) / kRate;
    double s = 0;
    for (int k = 1; k <= 5; ++k) s += std::sin(2 * std::numbers::pi * hz * k * t) / k;
    x[i] = static_cast<float>(0.3 * s * std::exp(-decay * t) * std::min(1.0, t / 0.003));
  }
  return x;
}

TEST(PartialHz, FindsTheTrueOffsetOfTonesAcrossTheKeyboard) {
  for (int midi : {60, 66, 72, 81})
    for (double offset : {-30.0, -9.0, 0.0, 4.0, 12.0, 30.0}) {
      const double expected = midi_hz(midi);
      const double truth = expected * std::pow(2.0, offset / 1200);
      const double hz = partial_hz(tone(truth, 1.0), kRate, 0.1, 0.8, expected);
      EXPECT_NEAR(cents_between(hz, expected), offset, 0.5) << midi << " " << offset;
      // The generator's own measure, on the phase of the partial, agrees.
      const double own = partial_frequency(tone(truth, 1.0), kRate, expected, 0.1, 0.8);
      EXPECT_NEAR(cents_between(own, expected), offset, 0.5) << midi << " " << offset;
    }
}

TEST(PartialHz, TheGeneratorsMeasureFindsNothingInNoise) {
  std::mt19937 rng(1);
  std::normal_distribution<float> n(0, 0.2f);
  std::vector<float> noise(kRate);
  for (float& v : noise) v = n(rng);
  EXPECT_EQ(partial_frequency(noise, kRate, 440, 0, 1), 0);
}

Sound stereo(const std::vector<float>& mono) {
  Sound s = silence(mono.size());
  for (std::size_t i = 0; i < mono.size(); ++i) s.lr[2 * i] = s.lr[2 * i + 1] = mono[i];
  return s;
}

TEST(LoopSeams, AFoldedTailJoinsSmoothlyWhereACutTailClicks) {
  // One strike at the start of a 0.5 s loop that rings for two seconds.
  const std::size_t loop = kRate / 2;
  Sound folded = stereo(tone(220, 2.5, 1.0));
  Sound cut_off = folded;
  fold_tail(folded, loop);
  cut_off.resize(loop);
  EXPECT_LE(seam_roughness(to_mono(folded.lr)), 1.0);
  EXPECT_GT(seam_roughness(to_mono(cut_off.lr)), 1.0);
}

TEST(LoopSeams, FoldingGivesTheSoundOfTheLoopPlayedOverAndOver) {
  const std::size_t loop = 1000;
  const std::vector<float> ring = tone(300, 0.1, 30.0);  // 4800 frames, rings past four passes
  Sound folded = stereo(ring);
  fold_tail(folded, loop);
  // The fifth pass of an endless repeat hears this pass and the four before.
  for (std::size_t i = 0; i < loop; i += 37) {
    double expected = 0;
    for (std::size_t k = i; k < ring.size(); k += loop) expected += ring[k];
    EXPECT_NEAR(folded.lr[2 * i], expected, 1e-5) << i;
  }
}

// A tone rising linearly from silence to full level over `rise` ms after
// `lead` ms of silence, then held: 20 dB under its peak at lead + rise / 10,
// which a level over the 2 ms before reads about 1 ms later on a slow rise.
std::vector<float> rising(double hz, double lead_ms, double rise_ms, double seconds = 0.5) {
  std::vector<float> x(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double t_ms = 1000.0 * double(i) / kRate - lead_ms;
    const double a = t_ms <= 0 ? 0 : std::min(1.0, t_ms / rise_ms);
    x[i] = static_cast<float>(0.5 * a * std::sin(2 * std::numbers::pi * hz * double(i) / kRate));
  }
  return x;
}

TEST(Onset, ReadsWhenKnownAttacksComeWithinTwentyDecibelsOfTheirPeak) {
  struct Case {
    double hz, lead_ms, rise_ms, onset_ms;
  };
  const Case cases[] = {
      {262, 0, 1, 0.2},     // a strike
      {262, 0, 100, 11},    // a slow bow
      {523, 0, 250, 26},    // a slower swell, higher
      {440, 30, 2, 30.3},   // a quick start after silence
      {880, 12, 60, 19},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(1000 * onset_seconds(rising(c.hz, c.lead_ms, c.rise_ms), kRate), c.onset_ms, 0.7)
        << c.hz << " Hz, " << c.lead_ms << " ms of silence, rising over " << c.rise_ms << " ms";
  // A plucked tone answers in its 3 ms attack; silence never does.
  EXPECT_LT(1000 * onset_seconds(tone(262, 1.0), kRate), 1.0);
  EXPECT_EQ(onset_seconds(std::vector<float>(4800, 0.0f), kRate), 0);
}

TEST(QuickenAttack, ASlowStartAnswersAtOnceAndKeepsItsShape) {
  struct Case {
    double lead_ms, rise_ms;
  };
  // A breath or bow that takes 12 to 40 ms to be heard, with and without silence before it.
  for (const Case c : {Case{0, 120}, Case{4, 400}, Case{10, 200}}) {
    SCOPED_TRACE(::testing::Message() << c.lead_ms << " ms lead, " << c.rise_ms << " ms rise");
    const std::vector<float> slow = rising(262, c.lead_ms, c.rise_ms, 1.0);
    Sound s = stereo(slow);
    quicken_attack(s, 0.003, 12);
    const std::vector<float> quick = to_mono(s.lr);
    EXPECT_LT(1000 * onset_seconds(quick, kRate), 4.0);
    EXPECT_LE(start_roughness(quick), 1.0) << "clicks at its new start";
    // What comes after the opening is the sound itself, from the cut on.
    const std::size_t cut = slow.size() - quick.size();
    EXPECT_LT(double(cut) / kRate, (c.lead_ms + c.rise_ms / 10) / 1000) << "more than the lead-in was cut";
    for (std::size_t i = kRate / 10; i < quick.size(); i += 997) EXPECT_FLOAT_EQ(quick[i], slow[i + cut]) << i;
    // The opening is lifted, never past the level the sound comes to.
    EXPECT_LT(peak_of(std::vector<float>(quick.begin(), quick.begin() + kRate / 20)), peak_of(quick));
  }
  // A start that answers already is left exactly as it was.
  Sound plucked = stereo(tone(262, 1.0));
  const std::vector<float> before = plucked.lr;
  quicken_attack(plucked, 0.003, 12);
  EXPECT_EQ(plucked.lr, before);
}

TEST(LimitPeaks, HoldsEveryPeakUnderTheCeilingAndLeavesTheRestAlone) {
  // A quiet tone with one loud stroke, once near the middle and once right
  // at a loop's start, where the gain must come down at the loop's end.
  for (std::size_t stroke : {std::size_t{kRate / 2}, std::size_t{10}}) {
    SCOPED_TRACE(stroke);
    Sound s = stereo(rising(220, 0, 1, 1.0));
    for (std::size_t i = 0; i < 48; ++i) s.lr[2 * (stroke + i)] = s.lr[2 * (stroke + i) + 1] = 0.95f;
    const Sound before = s;
    limit_peaks(s, 0.6, 0.001, 0.06, true);
    EXPECT_LE(peak(s), 0.6 + 1e-6);
    // A tenth of a second from the stroke the tone is as it was.
    const std::size_t away = (stroke + kRate / 4) % s.frames();
    EXPECT_FLOAT_EQ(s.lr[2 * away], before.lr[2 * away]);
    // Ahead of the stroke the gain is already coming down, across the seam too.
    const std::size_t ahead = (stroke + s.frames() - 12) % s.frames();
    EXPECT_LT(std::fabs(s.lr[2 * ahead]), 0.999 * std::fabs(before.lr[2 * ahead]));
  }
  Sound calm = stereo(rising(220, 0, 1, 0.5));
  const Sound untouched = calm;
  limit_peaks(calm, 0.6, 0.001, 0.06, false);
  EXPECT_EQ(calm.lr, untouched.lr);
}

TEST(Normalise, ReachesTheLoudnessTargetUnlessThePeakWouldPassItsCeiling) {
  // The standard's check: a 997 Hz sine of peak 0.1 on both sides is -20 LUFS.
  for (int rate : {48000, 22050}) {
    Sound s = silence(static_cast<std::size_t>(rate));
    s.rate = rate;
    for (std::size_t i = 0; i < s.frames(); ++i)
      s.lr[2 * i] = s.lr[2 * i + 1] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 997 * i / rate));
    normalise_loudness(s, Loudness::integrated, -20, 0.89);
    EXPECT_NEAR(peak(s), 0.1, 0.001) << rate;
    EXPECT_NEAR(loudness(s, Loudness::momentary_max), -20, 0.05) << rate;
  }
  Sound spiky = silence(kRate / 2);
  spiky.lr[100] = 0.5f;
  normalise_loudness(spiky, Loudness::momentary_max, -10, 0.89);
  EXPECT_NEAR(peak(spiky), 0.89, 1e-5);
}

TEST(HighPass, RemovesDcAndKeepsALoopSeamless) {
  // A loop of a whole number of periods riding on an offset.
  Sound s = silence(kRate);
  for (std::size_t i = 0; i < s.frames(); ++i)
    s.lr[2 * i] = s.lr[2 * i + 1] = static_cast<float>(0.2 + 0.3 * std::sin(2 * std::numbers::pi * 110 * i / kRate));
  high_pass(s, 20, true);
  double mean = 0;
  for (std::size_t i = 0; i < s.frames(); ++i) mean += s.lr[2 * i];
  EXPECT_LT(std::fabs(mean / double(s.frames())), 1e-3);
  EXPECT_LE(seam_roughness(to_mono(s.lr)), 1.0);
}

TEST(StoredForm, ChannelsOutOfPhaseAreStoredMonoAndKeepTheirLevel) {
  const std::vector<float> x = tone(262, 1.0);
  Sound opposite = silence(x.size()), wide = silence(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    opposite.lr[2 * i] = x[i];
    opposite.lr[2 * i + 1] = -x[i];
    wide.lr[2 * i] = x[i];  // the same tone, louder on the left
    wide.lr[2 * i + 1] = 0.6f * x[i];
  }
  const Sound mono = stored_form(opposite, false, mono_side(opposite, 262));
  EXPECT_NEAR(mono_sum_change(mono), 0.0, 1e-6);
  EXPECT_NEAR(to_db(rms(mono)), to_db(rms(opposite)), 0.5);
  EXPECT_EQ(mono_side(wide, 262), kStereo);
  const Sound kept = stored_form(wide, false, mono_side(wide, 262));
  EXPECT_GT(std::fabs(kept.lr[2 * 2000] - kept.lr[2 * 2000 + 1]), 1e-3) << "a stereo that sums well stays stereo";
}

}  // namespace
}  // namespace tb::sound
