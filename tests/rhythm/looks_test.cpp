// The looks the rhythm section and the dressing it acts on name are built,
// with the frames their handlers count on.
#include <gtest/gtest.h>

#include <string>

#include "engine/catalogue.hpp"
#include "play/dressing.hpp"
#include "rhythm/controls.hpp"

namespace {

struct Built : ::testing::Test {
  tb::SpriteCatalogue cat;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(tb::art::read_catalogue(tb::art::art_folder(TB_TEST_ASSET_OUT), cat, &error)) << error;
  }
  int frames(std::string_view name) {
    const tb::Sprite* s = cat.find(name);
    return s ? s->frames : 0;
  }
};

// The themed looks the dressing's own behaviour will set.
TEST_F(Built, EveryDressingLookIsBuiltForEachTheme) {
  for (const tb::play::Dressing& d : tb::play::kDressing) {
    EXPECT_TRUE(cat.contains(d.look)) << d.kind << ": " << d.look;
    for (std::string_view look : d.themed) {
      if (!look.empty()) {
        EXPECT_TRUE(cat.contains(look)) << d.kind << ": " << look;
      }
    }
  }
  EXPECT_TRUE(cat.contains(tb::play::kTempoLightStill));
}

// A look swapped in keeping its frame must have that frame: the stop
// button's theme looks, and the intro button's idle and lit looks.
TEST_F(Built, LooksSwappedMidAnimationHaveTheSameFrames) {
  using tb::rhythm::kStopButton;
  const int stop = frames(kStopButton.default_look);
  EXPECT_GT(stop, 1) << "the stop button animates at its own speed";
  for (std::string_view look : kStopButton.looks) EXPECT_EQ(frames(look), stop) << look;
  EXPECT_GT(frames(tb::rhythm::kIntro.idle), 1);
  EXPECT_EQ(frames(tb::rhythm::kIntro.lit), frames(tb::rhythm::kIntro.idle));
  // The tempo lights show their speed.
  for (const tb::play::Dressing& d : tb::play::kDressing)
    if (d.kind == tb::play::kLightStrip || d.kind == tb::play::kTempoLight) {
      EXPECT_GT(frames(d.look), 1) << d.look;
    }
}

}  // namespace
