// The app opens the generated bank at start and runs without one.
#include <gtest/gtest.h>

#include "app/assets.hpp"

namespace tb {
namespace {

TEST(LoadSounds, TheBankServesLengthsAndSamples) {
  const LoadedAssets assets = load_sounds(TB_ASSET_OUT);
  // A null source must end the test here, because it is dereferenced below.
  ASSERT_TRUE(assets.sounds);
  ASSERT_TRUE(assets.keep_alive);
  const SoundSource& sounds = *assets.sounds;
  const auto intro = sounds.find("dort_intro");
  ASSERT_TRUE(intro);
  EXPECT_NEAR(intro->seconds, 550.0 / 60.0, 1e-9);
  const auto note = sounds.find("kavakk_do");
  ASSERT_TRUE(note);
  const PcmClip samples = sounds.samples(note->clip);
  ASSERT_TRUE(samples);
  // Frames count once per channel pair, so dividing by the rate gives seconds; one frame of slack
  // allows for rounding to whole frames.
  EXPECT_NEAR(double(samples.frames) / kSampleRate, note->seconds, 1.0 / kSampleRate);
  EXPECT_FALSE(sounds.find("no_such_sound"));
}

TEST(LoadSounds, AFolderWithoutABankGivesStandInLengths) {
  // Nothing here creates this folder, so the missing bank must show as an empty `sounds`.
  const LoadedAssets assets = load_sounds(::testing::TempDir() + "tb-no-assets-here");
  EXPECT_FALSE(assets.sounds);
}

}  // namespace
}  // namespace tb
