// What a listener notices in every clip of the bank: one loudness per kind of
// sound, nothing lost on a phone's one speaker, no click at the start, no DC
// or rumble. Measured here with the shared analysis code, apart from the
// generator's own loudness and pitch measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "animals/sound_table.hpp"
#include "engine/bank/resample.hpp"
#include "assets/sound/clips.hpp"
#include "assets/sound/instruments.hpp"
#include "assets/sound/phrases.hpp"
#include "assets/sound/playable.hpp"
#include "rhythm/rhythm_table.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

using testing::clip_channels;

struct Kind {
  Category category;
  bool loop;
};

// Every playable clip with its kind, from the tables.
std::map<std::string_view, Kind> kinds() {
  std::map<std::string_view, Kind> out;
  for (std::string_view n : playable_sounds()) out[n] = {Category::effect, false};
  for (const NoteAsset& n : note_assets()) out[n.name] = {Category::note, false};
  for (int i = 0; i < animals::kGuessClips; ++i) out[animals::guess_clip(i)] = {Category::speech, false};
  for (const rhythm::RhythmRow& row : rhythm::rhythm_rows()) {
    for (std::string_view n : {row.slow, row.medium, row.fast, row.after_intro})
      if (!n.empty()) out[n] = {Category::music, true};
    if (!row.intro.empty()) out[row.intro] = {Category::music, row.intro_loops};
  }
  out[song().clip] = {Category::music, true};
  return out;
}

TEST(Levels, EveryClipSitsOnItsKindsLoudnessUnderThePeakCeiling) {
  const auto all = kinds();
  ASSERT_GT(all.size(), 300u);
  for (const auto& [name, kind] : all) {
    const Channels c = clip_channels(name);
    ASSERT_GT(c.frames(), 0u) << name;
    const double lufs = kind.category == Category::music ? integrated_loudness(c) : momentary_max_loudness(c);
    // Music whose loudest moment would stand over a note's sits lower, by as much.
    if (kind.category != Category::music || momentary_max_loudness(c) < kMusicLoudestMoment - 0.5) {
      EXPECT_NEAR(lufs, loudness_target(kind.category), 1.5) << name;
    } else {
      EXPECT_LT(lufs, loudness_target(kind.category) + 1.5) << name;
      EXPECT_GT(lufs, loudness_target(kind.category) - 6) << name << " is held down far more than its loudest moment needs";
    }
    double peak = 0;
    for (const auto& ch : c.ch) peak = std::max(peak, peak_of(ch));
    EXPECT_LT(to_db(peak), -0.9) << name;
  }
}

// The loudest of 4x oversampled channels: the peak a converter makes.
double true_peak_db(const Channels& c) {
  double p = 0;
  for (const std::vector<float>& ch : c.ch) {
    std::vector<std::int16_t> v(ch.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::int16_t>(std::lround(ch[i] * 32767));
    for (std::int16_t x : bank::resample(v.data(), v.size(), 1, static_cast<std::uint32_t>(c.rate), 4u * c.rate))
      p = std::max(p, std::fabs(x / 32768.0));
  }
  return to_db(p);
}

// A parent hears a note over a loop: the music stays under every note's
// loudest moment, and its strokes leave room under the mixer's ceiling.
TEST(Levels, MusicLeavesRoomForANotePlayedOverIt) {
  for (const auto& [name, kind] : kinds()) {
    if (kind.category != Category::music) continue;
    const Channels c = clip_channels(name);
    EXPECT_LT(momentary_max_loudness(c), loudness_target(Category::note) - 1.5) << name;
    EXPECT_LT(true_peak_db(c), -6.0) << name;
  }
  // The loudest note of each voice started every 5 ms over the sparsest
  // rhythm's loops passes the mixer's limiter (0.9) at almost no start.
  std::map<int, std::pair<double, std::string_view>> loudest;
  for (const NoteAsset& n : note_assets()) {
    const double p = peak_of(mono_sum(clip_channels(n.name)));
    if (!loudest.count(n.voice) || p > loudest[n.voice].first) loudest[n.voice] = {p, n.name};
  }
  for (std::string_view loop : {"bes_yavas", "bes_orta", "bes_hizli"}) {
    const Channels l = clip_channels(loop);
    std::size_t starts = 0, limited = 0;
    for (const auto& [voice, note] : loudest) {
      const Channels n = clip_channels(note.second);
      for (std::size_t side = 0; side < l.ch.size(); ++side) {
        const std::vector<float>& x = n.ch[std::min(side, n.ch.size() - 1)];
        const std::vector<float>& y = l.ch[side];
        // Only the note's loud part can carry the sum to the ceiling.
        const double np = peak_of(x);
        std::vector<std::size_t> loud;
        for (std::size_t i = 0; i < x.size(); ++i)
          if (std::fabs(x[i]) > 0.5 * np) loud.push_back(i);
        for (std::size_t at = 0; at < y.size(); at += static_cast<std::size_t>(l.rate / 200)) {
          double sum = 0;
          for (std::size_t i : loud) sum = std::max(sum, double(std::fabs(x[i] + y[(at + i) % y.size()])));
          ++starts;
          limited += sum > 0.9;
        }
      }
    }
    EXPECT_LE(double(limited) / double(starts), 0.001) << loop << ": " << limited << " of " << starts << " starts";
  }
}

TEST(Levels, NoClipLosesMoreThanThreeDecibelsOnOneSpeaker) {
  for (const auto& [name, kind] : kinds()) EXPECT_GE(mono_sum_change_db(clip_channels(name)), -3.0) << name;
  // A note must also keep its fundamental: stereo halves out of phase there
  // thin the note even where the whole level holds.
  for (const NoteAsset& n : note_assets()) {
    const Channels c = clip_channels(n.name);
    if (c.ch.size() == 1) continue;
    auto body = [&](const std::vector<float>& x) {
      return std::vector<float>(x.begin() + c.rate / 10, x.begin() + std::min<std::ptrdiff_t>(x.size(), c.rate * 9 / 10));
    };
    const double hz = midi_hz(n.midi);
    const double l = partial_level(body(c.ch[0]), c.rate, hz), r = partial_level(body(c.ch[1]), c.rate, hz);
    const double sum = partial_level(body(mono_sum(c)), c.rate, hz);
    EXPECT_GE(to_db(sum / std::sqrt(0.5 * (l * l + r * r))), -3.0) << n.name << "'s fundamental";
  }
}

TEST(Levels, EveryClipStartsWithoutAStepAndCarriesNoDc) {
  for (const auto& [name, kind] : kinds()) {
    const Channels c = clip_channels(name);
    EXPECT_LE(start_roughness(mono_sum(c)), 1.0) << name << " clicks at its start";
    EXPECT_LT(dc_dbfs(c), -60.0) << name;
  }
}

TEST(Levels, TheMeasuresReadKnownSignals) {
  // A 997 Hz sine at -20 dBFS on both sides reads -20 LUFS (the standard's
  // own check); at 22.05 kHz too.
  for (int rate : {48000, 22050}) {
    Channels c;
    c.rate = rate;
    c.ch.assign(2, std::vector<float>(static_cast<std::size_t>(rate * 2)));
    for (std::size_t i = 0; i < c.frames(); ++i)
      c.ch[0][i] = c.ch[1][i] = static_cast<float>(0.1 * std::sin(2 * 3.14159265358979 * 997 * i / rate));
    EXPECT_NEAR(integrated_loudness(c), -20.0, 0.1) << rate;
    EXPECT_NEAR(momentary_max_loudness(c), -20.0, 0.1) << rate;
    EXPECT_NEAR(mono_sum_change_db(c), 0.0, 0.01);
    // The same tone on one side only: 3 LU quieter, and 6 dB lost in the sum.
    std::fill(c.ch[1].begin(), c.ch[1].end(), 0.0f);
    EXPECT_NEAR(integrated_loudness(c), -23.0, 0.1) << rate;
    EXPECT_NEAR(mono_sum_change_db(c), -3.01, 0.05);
    // Opposite phase cancels.
    for (std::size_t i = 0; i < c.frames(); ++i) c.ch[1][i] = -c.ch[0][i];
    EXPECT_LT(mono_sum_change_db(c), -60.0);
  }
  // K weighting counts 8 kHz some 3.3 dB more than 1 kHz, and 40 Hz some 6 dB less.
  auto tone = [](double hz) {
    Channels c;
    c.ch.assign(2, std::vector<float>(96000));
    for (std::size_t i = 0; i < c.frames(); ++i)
      c.ch[0][i] = c.ch[1][i] = static_cast<float>(0.1 * std::sin(2 * 3.14159265358979 * hz * i / 48000));
    return integrated_loudness(c);
  };
  EXPECT_NEAR(tone(8000) + 20, 3.3, 0.5);
  EXPECT_NEAR(tone(40) + 20, -6.3, 1.0);
  // A clip that jumps from silence to a loud level is rough; one rising from it is not.
  std::vector<float> step(48000), rise(48000);
  for (std::size_t i = 0; i < step.size(); ++i) {
    step[i] = 0.3f + 0.01f * static_cast<float>(std::sin(2 * 3.14159265358979 * 200 * i / 48000));
    rise[i] = static_cast<float>(0.3 * std::sin(2 * 3.14159265358979 * 200 * i / 48000) * std::min(1.0, i / 200.0));
  }
  EXPECT_GT(start_roughness(step), 10.0);
  EXPECT_LE(start_roughness(rise), 1.0);
  Channels dc;
  dc.ch = {std::vector<float>(1000, 0.001f)};
  EXPECT_NEAR(dc_dbfs(dc), -60.0, 0.01);
}

}  // namespace
}  // namespace tb::sound
