// The generated bank holds every sound the app can ask for, and each one is
// a real, unclipped sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "animals/sound_table.hpp"
#include "assets/sound/playable.hpp"
#include "keyboard/voice_table.hpp"
#include "rhythm/rhythm_table.hpp"
#include "tests/sound/bank_fixture.hpp"

namespace tb::sound {
namespace {

using testing::generated_bank;

TEST(BankContents, EveryNameTheTablesCanPlayIsInTheBank) {
  const std::vector<std::string_view> names = playable_sounds();
  // Empty tables would make this test prove nothing.
  ASSERT_FALSE(keyboard::all_samples().empty());
  ASSERT_FALSE(rhythm::all_rhythm_sounds().empty());
  // clip() is false for an unknown name, and also for an empty clip or audio that does not decode,
  // so a pass means there is something to play.
  for (std::string_view n : names) EXPECT_TRUE(generated_bank().clip(n)) << "missing from the bank: " << n;
}

TEST(BankContents, EveryLookupOfTheTablesNamesABankSound) {
  // Voices count from 1 but notes and sharps from 0, hence the closed bound here and the open ones
  // below.
  for (int voice = 1; voice <= keyboard::kVoiceCount; ++voice) {
    for (int n = 0; n < keyboard::kNoteCount; ++n)
      for (auto path : {keyboard::NotePath::touch_key, keyboard::NotePath::letter_key, keyboard::NotePath::key_code}) {
        const std::string_view s = keyboard::natural_sample(voice, static_cast<keyboard::Note>(n), path);
        if (!s.empty()) {
          // Only the presence of a length is tested: an empty clip has a length of 0.0 and would
          // pass, while an unknown name has none.
          EXPECT_TRUE(generated_bank().seconds(s)) << s;
        }
      }
    for (int n = 0; n < keyboard::kSharpCount; ++n) {
      const std::string_view s = keyboard::sharp_sample(voice, static_cast<keyboard::Sharp>(n));
      if (!s.empty()) {
          EXPECT_TRUE(generated_bank().seconds(s)) << s;
        }
    }
  }
  for (int i = 0; i < animals::kGuessClips; ++i) EXPECT_TRUE(generated_bank().seconds(animals::guess_clip(i))) << i;
}

TEST(BankContents, NoClipIsSilentOrClipped) {
  for (std::string_view name : generated_bank().names()) {
    const PcmClip c = generated_bank().clip(name);
    ASSERT_TRUE(c) << name;
    EXPECT_GT(to_db(clip_rms(c)), -40.0) << name << " is nearly silent";
    // Clipping shows as samples at full scale, several in a row.
    int run = 0, longest = 0;
    for (std::size_t i = 0; i < c.frames * std::size_t(c.channels); ++i) {
      // Both extremes count alike, and anything quieter resets the run. Values 32700, -32767, 500,
      // 32710 give runs of 1, 2, 0 and 1, so the longest is 2 and the clip fails; a lone touch
      // passes.
      run = (c.samples[i] >= 32700 || c.samples[i] <= -32700) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_LT(longest, 2) << name << " is clipped";
  }
}

TEST(BankContents, PadAndEffectSoundsAreShort) {
  for (const animals::PadSound& pad : animals::pad_sounds())
    for (std::string_view clip : pad.clips)
      if (!clip.empty()) {
        const auto s = generated_bank().seconds(clip);
        // Ends the test before the missing length of an unknown name could be read below.
        ASSERT_TRUE(s) << clip;
        EXPECT_LT(*s, 1.5) << clip;
      }
}

TEST(BankContents, SpeechIsStoredAtTheRateTheVoiceIsMadeAtAndTheRestAtTheDevicesRate) {
  for (std::string_view n : playable_sounds()) {
    bool spoken = false;
    // A name counts as speech when it equals one of the guess clips; the other playable names must
    // be stored at 48 kHz.
    for (int i = 0; i < animals::kGuessClips; ++i) spoken = spoken || animals::guess_clip(i) == n;
    EXPECT_EQ(generated_bank().stored_rate(n), spoken ? 22050u : 48000u) << n;
  }
}

TEST(BankContents, SpokenClipsDifferFromEachOther) {
  for (int i = 0; i < animals::kGuessClips; ++i)
    for (int j = i + 1; j < animals::kGuessClips; ++j) {
      const PcmClip a = generated_bank().clip(animals::guess_clip(i));
      const PcmClip b = generated_bank().clip(animals::guess_clip(j));
      // Clips of unlike shape differ already. The condition also keeps std::equal in bounds, as it
      // takes its length from the first clip alone and would run past a shorter second one.
      if (a.frames == b.frames && a.channels == b.channels) {
        EXPECT_FALSE(std::equal(a.samples, a.samples + a.frames * std::size_t(a.channels), b.samples))
            << i << " and " << j;
      }
    }
}

}  // namespace
}  // namespace tb::sound
