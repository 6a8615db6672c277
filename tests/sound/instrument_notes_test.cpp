// The rendered instrument notes: in tune, one loudness, one-shots that fade.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "assets/sound/dsp.hpp"
#include "assets/sound/instruments.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

using testing::generated_bank;
using testing::mono_clip;

TEST(InstrumentNotes, EveryNoteAndSharpIsWithinTenCentsOfEqualTemperament) {
  for (const NoteAsset& n : note_assets()) {
    const std::vector<float> x = mono_clip(n.name);
    ASSERT_FALSE(x.empty()) << n.name;
    const double expected = midi_hz(n.midi);
    const double hz = measure_frequency(x, kRate / 8, kRate * 3 / 5, expected);
    ASSERT_GT(hz, 0) << n.name << " shows no pitch near " << expected << " Hz";
    EXPECT_NEAR(cents_between(hz, expected), 0.0, 10.0) << n.name << " (voice " << n.voice << ", key " << n.midi << ")";
  }
}

TEST(InstrumentNotes, VoicesShareOneLoudness) {
  std::map<int, std::vector<double>> levels;
  for (const NoteAsset& n : note_assets()) {
    const PcmClip c = generated_bank().clip(n.name);
    levels[n.voice].push_back(to_db(clip_rms(c, 0, static_cast<std::size_t>(0.6 * kRate))));
  }
  std::map<int, double> voice_db;
  double sum = 0;
  for (const auto& [voice, dbs] : levels) {
    double mean = 0;
    for (double d : dbs) mean += d;
    voice_db[voice] = mean / double(dbs.size());
    sum += voice_db[voice];
  }
  ASSERT_EQ(voice_db.size(), 14u);
  const double centre = sum / double(voice_db.size());
  for (const auto& [voice, db] : voice_db) EXPECT_NEAR(db, centre, 1.5) << "voice " << voice << " against the mean of all voices";
  // A voice on its level can still hide one note a child would hear drop out.
  for (const auto& [voice, dbs] : levels)
    for (std::size_t i = 0; i < dbs.size(); ++i)
      EXPECT_NEAR(dbs[i], centre, 1.5) << "note " << i << " of voice " << voice << " against the mean of all voices";
}

TEST(InstrumentNotes, NotesAreOneShotsThatEndInAFade) {
  for (const NoteAsset& n : note_assets()) {
    const double seconds = *generated_bank().seconds(n.name);
    EXPECT_GE(seconds, 1.5) << n.name;
    EXPECT_LE(seconds, 2.5) << n.name;
    const std::vector<float> x = mono_clip(n.name);
    const double body = rms_of(x, 0, kRate / 2);
    const double last = rms_of(x, x.size() - 64, 64);
    EXPECT_LT(last, body * 0.01) << n.name << " is cut off rather than faded";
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
