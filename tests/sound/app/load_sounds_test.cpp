// The app opens the generated bank at start and runs without one.
#include <gtest/gtest.h>

#include "app/assets.hpp"

namespace tb {
namespace {

TEST(LoadSounds, TheBankServesLengthsAndSamples) {
  const LoadedAssets assets = load_sounds(TB_ASSET_OUT);
  ASSERT_TRUE(assets.lengths);
  ASSERT_TRUE(assets.keep_alive);
  const auto seconds = assets.lengths->seconds("dort_intro");
  ASSERT_TRUE(seconds);
  EXPECT_NEAR(*seconds, 550.0 / 60.0, 1e-9);
  const auto* clips = dynamic_cast<const ClipSource*>(assets.lengths);
  ASSERT_TRUE(clips);
  EXPECT_TRUE(clips->clip("kavakk_do"));
  EXPECT_FALSE(assets.lengths->seconds("no_such_sound"));
}

TEST(LoadSounds, AFolderWithoutABankGivesStandInLengths) {
  const LoadedAssets assets = load_sounds(::testing::TempDir() + "tb-no-assets-here");
  EXPECT_FALSE(assets.lengths);
}

}  // namespace
}  // namespace tb
