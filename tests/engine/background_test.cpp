// The app leaving the foreground in the middle of a held key, a held touch
// and a playing loop, and coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/background.hpp"
#include "platform/headless/headless.hpp"
#include "tests/engine/fixture.hpp"

namespace {

// A loop of a rising ramp, so where it stands shows in its samples.
struct RampClips : tb::SoundSource {
  std::vector<std::int16_t> ramp;
  RampClips() {
    for (int i = 0; i < 4800; ++i) ramp.push_back(static_cast<std::int16_t>(1000 + i));
  }
  std::optional<tb::FoundSound> find(std::string_view) const override { return tb::FoundSound{0.1, 0}; }
  tb::PcmClip samples(std::uint32_t) const override { return {ramp.data(), ramp.size(), 1}; }
};

struct Away : testing::Test {
  RampClips clips;
  tb::HeadlessPlatform platform{""};
  std::unique_ptr<tb::test::Harness> h;
  std::vector<std::int16_t> heard;  // the last frame's samples

  void SetUp() override {
    platform.mixer.set_sounds(&clips);
    platform.sounds = &clips;
    h = std::make_unique<tb::test::Harness>(platform.services());
    tb::Kind& pad = h->kind("pad");
    pad.hold = h->note("hold");
    pad.release = h->note("release");
    pad.key_down.push_back({37, h->note("key")});
    h->world.define_room({"room", {{"pad", 400, 240}}});
    h->world.start("room");
  }
  void frame() {
    h->world.step();
    heard.assign(tb::HeadlessPlatform::kFramesPerUpdate * 2, 0);
    platform.mixer.render(heard.data(), tb::HeadlessPlatform::kFramesPerUpdate);
  }
  int peak() const {
    int p = 0;
    for (auto s : heard) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
  }
  std::size_t count(const std::string& tag) const {
    return static_cast<std::size_t>(std::count_if(h->log.begin(), h->log.end(), [&](const std::string& l) {
      return l.size() > tag.size() && l.compare(l.size() - tag.size(), tag.size(), tag) == 0;
    }));
  }
};

TEST_F(Away, NothingStaysHeldNothingSoundsAndAllGoesOnOnReturn) {
  h->world.input().key_down(37);
  h->world.input().pointer_down(0, 400, 240);
  h->world.play(h->world.sound_id("loop"), 1, true);
  for (int i = 0; i < 10; ++i) frame();
  ASSERT_EQ(count("key"), 10u);
  ASSERT_EQ(count("hold"), 10u);
  ASSERT_GT(peak(), 1000);

  tb::went_to_background(h->world.input(), &platform.mixer);
  frame();  // the fade down, and the release every handler sees
  EXPECT_EQ(count("release"), 1u);
  EXPECT_FALSE(h->world.key_held(37));
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(peak(), 0);  // nothing in the background
  EXPECT_EQ(count("key"), 10u);
  EXPECT_EQ(count("hold"), 10u);
  EXPECT_EQ(count("release"), 1u);
  // The key and the touch that come up while away change nothing more.
  h->world.input().key_up(37);
  h->world.input().pointer_up(0);

  tb::came_to_foreground(&platform.mixer);
  frame();
  EXPECT_GT(peak(), 1000);  // the loop sounds again, on the same screen
  EXPECT_TRUE(h->world.playing("loop"));
  EXPECT_EQ(h->world.room(), "room");
  EXPECT_EQ(h->world.count("pad"), 1);
  EXPECT_EQ(count("release"), 1u);
  // A new press after the return is a press like any other.
  h->world.input().key_down(37);
  frame();
  EXPECT_EQ(count("key"), 11u);
}

}  // namespace
