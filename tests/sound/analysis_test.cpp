// The measuring tools the bank is tuned and checked with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "assets/sound/analysis.hpp"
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

TEST(MeasureFrequency, FindsTheTrueOffsetOfTonesAcrossTheKeyboard) {
  for (int midi : {60, 66, 72, 81})
    for (double offset : {-30.0, -9.0, 0.0, 4.0, 12.0, 30.0}) {
      const double expected = midi_hz(midi);
      const double truth = expected * std::pow(2.0, offset / 1200);
      const double hz = measure_frequency(tone(truth, 1.0), kRate / 8, kRate / 2, expected);
      ASSERT_GT(hz, 0) << midi << " " << offset;
      EXPECT_NEAR(cents_between(hz, expected), offset, 1.0) << midi << " " << offset;
    }
}

TEST(MeasureFrequency, FindsNothingInNoiseOrASemitoneAway) {
  std::mt19937 rng(1);
  std::normal_distribution<float> n(0, 0.2f);
  std::vector<float> noise(kRate);
  for (float& v : noise) v = n(rng);
  EXPECT_EQ(measure_frequency(noise, 0, kRate, 440), 0);
  EXPECT_EQ(measure_frequency(tone(midi_hz(70), 1.0), kRate / 8, kRate / 2, midi_hz(69)), 0);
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

TEST(Normalise, ReachesTheTargetUnlessThePeakWouldPassItsCeiling) {
  Sound s = stereo(tone(440, 0.5, 0));
  normalise(s, 0.1, 0.89);
  EXPECT_NEAR(rms(s), 0.1, 1e-4);
  Sound spiky = silence(kRate / 10);
  spiky.lr[100] = 0.5f;
  normalise(spiky, 0.1, 0.89);
  EXPECT_NEAR(peak(spiky), 0.89, 1e-5);
}

}  // namespace
}  // namespace tb::sound
