// The app opens the generated bank at start and runs without one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "app/script.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"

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

// A copy or an installer that writes the bank in place while the app runs:
// the clips decoded from then on read what the file holds, and those cut off
// are silent; nothing faults, however much of the file is gone.
TEST(LoadSounds, ABankCutShortUnderARunningWorldCostsSoundNotTheApp) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tb_cut_bank_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path copy = dir / "sounds.bank";
  fs::copy_file(fs::path(TB_ASSET_OUT) / "sounds.bank", copy, fs::copy_options::overwrite_existing);
  const auto full = fs::file_size(copy);
  for (const double kept : {0.5, 0.0}) {
    SCOPED_TRACE(kept);
    fs::copy_file(fs::path(TB_ASSET_OUT) / "sounds.bank", copy, fs::copy_options::overwrite_existing);
    const LoadedAssets assets = load_sounds(dir.string());
    ASSERT_TRUE(assets.sounds);
    HeadlessPlatform platform("");
    platform.sounds = assets.sounds;
    platform.mixer.set_sounds(assets.sounds);
    assets.sounds->set_users(&platform.mixer);
    World world(platform.services(), 3);
    ASSERT_TRUE(load_pictures(world, TB_ASSET_OUT));
    register_features(world);
    world.start("arkaplan");
    // Keys and pads pressed all along the play screen, before and after the cut.
    std::string text;
    for (int f = 10, i = 0; f < 400; f += 4, ++i) {
      const int x = i % 3 == 2 ? 150 + (i * 97) % 500 : 30 + (i * 61) % 740;
      const int y = i % 3 == 2 ? 330 : 450;
      text += std::to_string(f) + " down 0 " + std::to_string(x) + ' ' + std::to_string(y) + '\n' +
              std::to_string(f + 2) + " up 0\n";
    }
    Script script;
    ScriptError error;
    ASSERT_TRUE(parse_script(text, script, error)) << error.message;
    std::ostringstream out, err;
    std::set<std::string_view> before_cut;
    const auto run = run_script(world, script, 420,
                                {&platform.device, &platform.ads,
                                 [&] {
                                   platform.mix_frame();
                                   if (world.frame() != 100) return;
                                   for (std::string_view name : assets.sounds->names())
                                     if (assets.sounds->decoded(name)) before_cut.insert(name);
                                   fs::resize_file(copy, std::uintmax_t(double(full) * kept));
                                 }},
                                out, err);
    EXPECT_EQ(run, 0) << err.str();
    // Every clip first decoded after the cut: the ones whose audio is still
    // in the file play, the ones whose audio is gone are silent.
    EXPECT_FALSE(before_cut.empty()) << "the play screen prepares its voice";
    int silent = 0, sounding = 0;
    for (std::string_view name : assets.sounds->names()) {
      const bool decoded_before = before_cut.count(name) > 0;
      const PcmClip clip = assets.sounds->clip(name);
      if (!decoded_before) (clip ? sounding : silent) += 1;
    }
    EXPECT_GT(silent, 0);
    EXPECT_EQ(sounding > 0, kept > 0);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tb
