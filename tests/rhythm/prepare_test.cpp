// The chosen rhythm's sounds are asked for ahead of play.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/features.hpp"
#include "engine/catalogue.hpp"
#include "engine/platform.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"

namespace {

// Knows every sound (two seconds, no samples) and notes what it is asked to prepare.
struct NotingSource : tb::SoundSource {
  // Mutable because prepare() is const. Each call adds one set, so the size counts calls, while
  // order and repeats within a call are lost.
  mutable std::vector<std::set<std::string>> asked;
  std::optional<tb::FoundSound> find(std::string_view) const override { return tb::FoundSound{2, 0}; }
  tb::PcmClip samples(std::uint32_t) const override { return {}; }
  void prepare(std::span<const std::string_view> assets) const override {
    asked.emplace_back(assets.begin(), assets.end());
  }
};

TEST(RhythmSounds, TheChosenRhythmsSoundsArePreparedOnceWhenTheChoiceChanges) {
  NotingSource source;
  tb::Services services;
  services.sounds = &source;
  tb::World world(services);
  ASSERT_TRUE(tb::art::read_catalogue(tb::art::art_folder(TB_TEST_ASSET_OUT), world.sprites()));
  tb::register_features(world);
  world.start("arkaplan");
  world.step();
  // Drops what the first step asked for, so the counts below start from zero.
  source.asked.clear();  // the keyboard's voice
  world.step();
  EXPECT_TRUE(source.asked.empty()) << "no rhythm chosen";

  // Set directly with no button pressed, so the request has to come from a step that sees the new
  // value.
  tb::app(world).ritim = 8;
  world.step();
  using Names = std::set<std::string>;
  // An assert, since indexing an empty list below would be undefined.
  ASSERT_EQ(source.asked.size(), 1u);
  EXPECT_EQ(source.asked[0], (Names{"wah_orta", "vah_slow", "wah_hizli", "vahte_itro"}));
  world.step();
  EXPECT_EQ(source.asked.size(), 1u) << "prepared once per choice";

  tb::app(world).ritim = 10;
  world.step();
  // The list was not cleared after rhythm 8, so this choice adds entry 1 and makes two.
  ASSERT_EQ(source.asked.size(), 2u);
  EXPECT_EQ(source.asked[1], (Names{"cif_yavas", "cif_hizli", "ci_intro"}));
}

}  // namespace
