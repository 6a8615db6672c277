// The tune of the spoken prompts as the app plays them: a Turkish question
// asking where something is ("Kedi nerede?") falls at its end; rising there
// it sounds surprised.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "animals/sound_table.hpp"
#include "assets/sound/speech_texts.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

struct Voiced {
  double at;  // seconds
  double hz;
};

// Pitch of each voiced 30 ms window, every 10 ms: the lag of the strongest
// normalised autocorrelation between 80 and 450 Hz, on the signal brought to
// 12 kHz; a window is voiced where that peak passes 0.6 and its level is
// within 30 dB of the clip's loudest window.
std::vector<Voiced> pitch_track(const std::vector<float>& x48k) {
  constexpr int kRate = 12000;
  std::vector<float> x(x48k.size() / 4);
  for (std::size_t i = 0; i < x.size(); ++i)
    x[i] = 0.25f * (x48k[4 * i] + x48k[4 * i + 1] + x48k[4 * i + 2] + x48k[4 * i + 3]);
  const std::size_t window = kRate * 3 / 100, hop = kRate / 100;
  const std::size_t min_lag = kRate / 450, max_lag = kRate / 80;
  std::vector<double> energy;
  for (std::size_t at = 0; at + window + max_lag <= x.size(); at += hop) {
    double e = 0;
    for (std::size_t i = 0; i < window; ++i) e += double(x[at + i]) * x[at + i];
    energy.push_back(e);
  }
  double loudest = 0;
  for (double e : energy) loudest = std::max(loudest, e);
  std::vector<Voiced> out;
  for (std::size_t w = 0; w < energy.size(); ++w) {
    if (energy[w] < loudest * 1e-3) continue;
    const std::size_t at = w * hop;
    std::vector<double> r(max_lag + 1, 0.0);
    double best = 0;
    for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
      double c = 0, e2 = 0;
      for (std::size_t i = 0; i < window; ++i) {
        c += double(x[at + i]) * x[at + i + lag];
        e2 += double(x[at + i + lag]) * x[at + i + lag];
      }
      r[lag] = c / std::sqrt(energy[w] * e2 + 1e-30);
      best = std::max(best, r[lag]);
    }
    if (best <= 0.6) continue;
    // The shortest lag that nearly matches the best: its multiples (an octave
    // or more down) match a periodic sound as well.
    std::size_t lag = min_lag;
    while (r[lag] < 0.9 * best || (lag < max_lag && r[lag + 1] > r[lag])) ++lag;
    out.push_back({double(at) / kRate, double(kRate) / double(lag)});
  }
  return out;
}

// Mean pitch of the last three voiced windows against the voiced ones in the
// 300 ms before them, in cents (negative: the end falls).
double end_movement_cents(const std::vector<Voiced>& track) {
  if (track.size() < 8) return 0;
  double end = 0;
  for (std::size_t i = track.size() - 3; i < track.size(); ++i) end += std::log2(track[i].hz) / 3;
  const double from = track[track.size() - 3].at - 0.3;
  double before = 0;
  int n = 0;
  for (std::size_t i = 0; i + 3 < track.size(); ++i)
    if (track[i].at >= from) {
      before += std::log2(track[i].hz);
      ++n;
    }
  return n ? 1200 * (end - before / n) : 0;
}

TEST(SpeechTune, TheMeasureHearsAToneRiseAndFall) {
  // A hummed vowel gliding 200 -> 260 Hz and 260 -> 200 Hz over half a second.
  for (double sign : {1.0, -1.0}) {
    std::vector<float> x(24000);
    double phase = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double hz = 230 + sign * 30 * (2.0 * double(i) / double(x.size()) - 1);
      phase += 2 * M_PI * hz / 48000;
      x[i] = static_cast<float>(0.3 * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase)));
    }
    const std::vector<Voiced> track = pitch_track(x);
    ASSERT_GT(track.size(), 30u);
    EXPECT_NEAR(track[track.size() / 2].hz, 230, 8);
    EXPECT_GT(sign * end_movement_cents(track), 100) << sign;
  }
}

TEST(SpeechTune, TurkishWhereQuestionsFallAtTheirEnd) {
  int checked = 0;
  for (int i = 0; i < animals::kGuessClips; ++i) {
    const SpokenText& t = spoken_texts()[static_cast<std::size_t>(i)];
    if (t.voice != "tr" || std::string_view(t.text).find("nerede?") == std::string_view::npos) continue;
    ++checked;
    const std::vector<Voiced> track = pitch_track(testing::mono_clip(animals::guess_clip(i)));
    EXPECT_LT(end_movement_cents(track), -50) << "\"" << t.text << "\" does not fall at its end";
  }
  EXPECT_EQ(checked, 6);
}

}  // namespace
}  // namespace tb::sound
