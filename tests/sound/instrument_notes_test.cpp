// The rendered instrument notes: in tune on their fundamental, one-shots that
// ring out to silence, each voice on its own instrument.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "assets/sound/clips.hpp"
#include "assets/sound/instruments.hpp"
#include "keyboard/voice_table.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

using testing::clip_channels;

TEST(InstrumentNotes, EveryNoteAndSharpIsWithinEightCentsOnItsFundamental) {
  for (const NoteAsset& n : note_assets()) {
    const Channels c = clip_channels(n.name);
    const double expected = midi_hz(n.midi);
    // As a tuner on a phone hears it: the one-speaker sum, its lowest partial.
    const double hz = partial_hz(mono_sum(c), c.rate, 0.15, 0.8, expected);
    ASSERT_GT(hz, 0) << n.name;
    EXPECT_NEAR(cents_between(hz, expected), 0.0, 8.0) << n.name << " (voice " << n.voice << ", key " << n.midi << ")";
  }
}

TEST(InstrumentNotes, PartialPitchFindsTheTrueOffsetOfATone) {
  for (double offset : {-20.0, -7.0, 0.0, 3.5, 15.0}) {
    const double hz = midi_hz(64) * std::pow(2.0, offset / 1200);
    std::vector<float> x(48000);
    for (std::size_t i = 0; i < x.size(); ++i)
      for (int k = 1; k <= 4; ++k) x[i] += static_cast<float>(std::sin(2 * 3.14159265358979 * k * hz * i / 48000) / k);
    EXPECT_NEAR(cents_between(partial_hz(x, 48000, 0.1, 0.8, midi_hz(64)), midi_hz(64)), offset, 0.5) << offset;
  }
}

// 10 ms levels of the one-speaker sum.
std::vector<double> levels(const std::vector<float>& x, int rate) {
  const auto w = static_cast<std::size_t>(rate / 100);
  std::vector<double> out;
  for (std::size_t at = 0; at + w <= x.size(); at += w) out.push_back(rms_of(x, at, w));
  return out;
}

TEST(InstrumentNotes, EachNoteRingsDownToSilenceAndStopsThere) {
  for (const NoteAsset& n : note_assets()) {
    const Channels c = clip_channels(n.name);
    const double seconds = double(c.frames()) / c.rate;
    EXPECT_LE(seconds, kMaxNoteSeconds + 0.01) << n.name;
    const std::vector<double> l = levels(mono_sum(c), c.rate);
    ASSERT_GT(l.size(), 20u) << n.name;
    const double loudest = *std::max_element(l.begin(), l.end());
    std::size_t last = 0;  // last 10 ms still above -60 dB of the loudest
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i] > loudest * 1e-3) last = i;
    // Ends in a short fade from where it reaches -60 dB: no long silence
    // after it (the 16-bit floor, some 20 dB under that, blurs where by a few windows).
    EXPECT_LE(double(l.size() - last) / 100, 0.16) << n.name << " is silent at its end";
    EXPECT_LT(l.back(), loudest * 1e-3) << n.name << " is cut off rather than faded";
    // Not choked: unless it rang for the whole bound, it had decayed when its
    // last 50 ms fade began.
    if (seconds < kMaxNoteSeconds - 0.02) {
      EXPECT_LT(to_db(l[l.size() - 6] / loudest), -50.0) << n.name << " is faded while still ringing";
    }
  }
}

// A tap must sound at once: every note comes within 20 dB of its peak in
// 10 ms from its first sample, and half of each voice's notes in 5 ms.
TEST(InstrumentNotes, EveryNoteAnswersTheTouchAtOnce) {
  std::map<int, std::vector<double>> onsets_ms;
  for (const NoteAsset& n : note_assets()) {
    const Channels c = clip_channels(n.name);
    const double ms = 1000 * onset_seconds(mono_sum(c), c.rate);
    EXPECT_LE(ms, 10.0) << n.name << " (voice " << n.voice << ", key " << n.midi << ")";
    onsets_ms[n.voice].push_back(ms);
  }
  ASSERT_EQ(onsets_ms.size(), voice_programs().size());
  for (auto& [voice, ms] : onsets_ms) {
    std::sort(ms.begin(), ms.end());
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : 0.5 * (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]);
    EXPECT_LE(median, 5.0) << "voice " << voice << ", slowest note " << ms.back() << " ms";
  }
}

// One row per voice: the instrument every key of it sounds, and the samples
// of other voices its table names on purpose.
struct VoiceRow {
  int voice;
  int program;
  std::set<std::string_view> crosswise;
};

std::set<std::string_view> key_code_set(int voice) {
  std::set<std::string_view> out;
  for (int n = 0; n < keyboard::kNoteCount - 1; ++n)
    out.insert(keyboard::natural_sample(voice, static_cast<keyboard::Note>(n), keyboard::NotePath::touch_key));
  return out;
}

TEST(InstrumentNotes, EveryKeyOfAVoiceSoundsThatVoicesInstrument) {
  auto with = [](std::set<std::string_view> s, std::string_view extra) {
    s.insert(extra);
    return s;
  };
  // Voices 13 and 14 swap their sets on the key-code path, and both borrow
  // the kanun's high La.
  const VoiceRow rows[] = {
      {1, 75, {}},  {2, 68, {}},  {3, 111, {}}, {4, 77, {}},  {5, 46, {}},
      {6, 0, {}},   {7, 107, {}}, {8, 98, {}},  {9, 40, {}},  {10, 24, {}},
      {11, 21, {}}, {12, 12, {}}, {13, 30, with(key_code_set(14), "kanuni_la")},
      {14, 27, with(key_code_set(13), "kanuni_la")},
  };
  std::map<std::string_view, int> program_of;
  for (const NoteAsset& n : note_assets()) program_of[n.name] = voice_program(n.voice)->program;
  for (const VoiceRow& row : rows) {
    ASSERT_EQ(voice_program(row.voice)->program, row.program) << "voice " << row.voice;
    auto check = [&](std::string_view sample, const char* what) {
      if (sample.empty() || row.crosswise.count(sample)) return;
      EXPECT_EQ(program_of.at(sample), row.program) << "voice " << row.voice << " " << what << " " << sample;
    };
    for (int n = 0; n < keyboard::kNoteCount; ++n)
      for (auto path : {keyboard::NotePath::touch_key, keyboard::NotePath::letter_key, keyboard::NotePath::key_code})
        check(keyboard::natural_sample(row.voice, static_cast<keyboard::Note>(n), path), "natural");
    for (int s = 0; s < keyboard::kSharpCount; ++s)
      check(keyboard::sharp_sample(row.voice, static_cast<keyboard::Sharp>(s)), "sharp");
  }
}

TEST(InstrumentNotes, EachVoiceHasItsOwnProgram) {
  std::map<int, int> voice_of_program;
  for (const VoiceProgram& p : voice_programs()) {
    EXPECT_TRUE(voice_of_program.emplace(p.program, p.voice).second)
        << "voices " << voice_of_program[p.program] << " and " << p.voice << " share program " << p.program;
  }
}

}  // namespace
}  // namespace tb::sound
