// The rhythm buttons r1 to r15 on the play screen: what a press selects, the
// looks it leaves in each theme, its effects, and the locked r5 and r6.
#include <gtest/gtest.h>

#include <map>

#include "engine/number.hpp"
#include "rhythm/selector.hpp"
#include "selector_fixture.hpp"

namespace {

using tb::test::Events;
using tb::test::RhythmScreen;

std::string rhythm(int n) { return "r" + std::to_string(n); }

std::vector<std::string> looks(RhythmScreen& s) { return tb::test::family_looks(s, "r", 15); }

std::vector<std::string> all_but(const std::string& rest, std::map<int, std::string> except) {
  return tb::test::all_but(15, rest, std::move(except));
}

struct LookCase {
  int temas;
  std::vector<int> presses;
  std::vector<std::string> want;
};

TEST(RhythmButtons, APressLeavesTheLooksOfItsFamilyAndThemeOnEveryButton) {
  const LookCase cases[] = {
      // Entry: the themed buttons take their unselected look, the plain ones their default.
      {2, {}, all_but("duss", {{1, "dv2"}, {2, "dv2"}, {3, "dv2"}, {4, "dv2"}, {5, "dv2"}, {6, "dv2"}})},
      {1, {1}, all_but("duss", {{1, "aacikdus1"}})},
      // r1 to r3 give r13 to r15 the plain look; r4 gives them the theme's.
      {2, {1}, all_but("dv2", {{1, "dusst2_acik"}, {13, "duss"}, {14, "duss"}, {15, "duss"}})},
      {3, {3}, all_but("dv3", {{3, "dusst3_acik"}, {13, "duss"}, {14, "duss"}, {15, "duss"}})},
      {4, {2, 4}, all_but("dv4", {{4, "dusst4_acik"}})},
      {2, {4, 8}, all_but("duss", {{8, "aacikdus"}})},
      // A plain button uses the theme-1 looks whatever the theme.
      {3, {7}, all_but("duss", {{7, "aacikdus"}})},
      {4, {13}, all_but("duss", {{13, "aacikdus"}})},
      // With no theme stored a themed look stays as it was.
      {0, {2}, all_but("duss", {})},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE("temas " + std::to_string(c.temas) + ", presses " + std::to_string(c.presses.size()));
    RhythmScreen s = RhythmScreen::with_theme(c.temas);
    s.enter();
    s.frames();
    for (int n : c.presses) {
      s.tap(rhythm(n));
      s.frames();
    }
    EXPECT_EQ(looks(s), c.want);
  }
}

TEST(RhythmButtons, AThemedLookKeepsTheAnimationAndAPlainOneRestartsIt) {
  RhythmScreen s = RhythmScreen::with_theme(1);
  s.enter();
  s.frames();
  for (const char* kind : {"r2", "r9"}) {
    s.one(kind).look.image_index = 0.5;
    s.one(kind).look.image_speed = 0.25;
  }
  s.tap("r1");
  EXPECT_DOUBLE_EQ(s.one("r2").look.image_speed, 0.25);
  s.tap("r7");
  EXPECT_EQ(s.picture("r9"), "duss");
  EXPECT_DOUBLE_EQ(s.one("r9").look.image_index, 0);
  EXPECT_DOUBLE_EQ(s.one("r9").look.image_speed, 1);
}

struct ChoiceCase {
  int button;
  Events next_frame;  // what the medium start plays one frame after the press
};

TEST(RhythmButtons, APressIsIdleForAFrameThenTheMediumStartPlaysTheRhythm) {
  const ChoiceCase cases[] = {
      {2, {"stopall", "stopall", "play davul_orta 1 1"}},
      {6, {}},  // locked: nothing
      {11, {"stopall", "stopall"}},  // no medium loop: playing shows, nothing sounds
      {15, {"stopall", "stopall"}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(rhythm(c.button));
    RhythmScreen s = RhythmScreen::with_theme(1);
    s.enter();
    s.frames();
    s.tap("o_arti");  // something playing before the choice
    s.frames();
    s.forget();
    s.touch_down(0, rhythm(c.button).c_str());
    s.frames();
    s.world.input().pointer_up(0);
    if (c.button == 6) {
      EXPECT_EQ(s.sound_events(), Events{});
      EXPECT_TRUE(s.slot_shows_stop());
      EXPECT_DOUBLE_EQ(tb::app(s.world).ritim, 0);
      continue;
    }
    EXPECT_EQ(s.sound_events(), Events{"stopall"});
    EXPECT_TRUE(s.slot_shows_start()) << "idle in the frame of the press";
    EXPECT_EQ(s.signal().look.tint, tb::rhythm::kIdleTint);
    EXPECT_EQ(s.picture("o_arti"), "arti");
    EXPECT_DOUBLE_EQ(tb::app(s.world).ritim, c.button);
    s.forget();
    s.frames();
    EXPECT_EQ(s.sound_events(), c.next_frame);
    EXPECT_TRUE(s.slot_shows_stop());
    EXPECT_EQ(s.picture("o_orta"), "orta_yesil");
  }
}

TEST(RhythmButtons, ThemedButtonsShowTheRingAtTheirSpeedAndPlainOnesLeaveIt) {
  RhythmScreen s = RhythmScreen::with_theme(2);
  s.enter();
  s.frames();
  EXPECT_DOUBLE_EQ(s.one("o_halka").look.alpha, 0) << "hidden until a themed choice";
  EXPECT_EQ(s.picture("o_halka"), "halka2");
  s.tap("r3");
  EXPECT_DOUBLE_EQ(s.one("o_halka").look.alpha, 1);
  EXPECT_DOUBLE_EQ(s.one("o_halka").look.image_speed, 0.036);
  s.tap("r9");
  EXPECT_DOUBLE_EQ(s.one("o_halka").look.alpha, 1);
  EXPECT_DOUBLE_EQ(s.one("o_halka").look.image_speed, 0.036);
  EXPECT_DOUBLE_EQ(s.one("o_rit_tanit").look.alpha, 0);
}

TEST(RhythmButtons, ASecondPressOfTheSameButtonReplacesTheBurstAndTheGlow) {
  RhythmScreen s = RhythmScreen::with_theme(1);
  s.enter();
  s.frames();
  s.tap("r2");
  const auto first = tb::test::ids(s, "mavi_top");
  const auto voice_particles = tb::test::ids(s, "mavi_top1");
  ASSERT_EQ(first.size(), 15u);
  s.frames(20);
  s.forget();
  s.tap("r2");
  const auto second = tb::test::ids(s, "mavi_top");
  ASSERT_EQ(second.size(), 15u);
  for (auto id : second) EXPECT_FALSE(first.count(id)) << "an older particle stayed";
  EXPECT_EQ(tb::test::ids(s, "mavi_top1"), voice_particles) << "the voice particles are not the rhythm's";
  EXPECT_EQ(s.world.count("ritim_isik"), 1);
  const tb::Object& r2 = s.one("r2");
  EXPECT_DOUBLE_EQ(s.one("ritim_isik").x, r2.x);
  // The burst stands at its offsets round the button, in their order.
  std::size_t i = 0;
  s.world.each("mavi_top", [&](tb::Object& p) {
    const auto& d = tb::ui::kBurstOffsets[i++];
    EXPECT_DOUBLE_EQ(p.fields.get(tb::field_id("play.particle_start_x")), r2.x + d.dx);
    EXPECT_DOUBLE_EQ(p.fields.get(tb::field_id("play.particle_start_y")), r2.y + d.dy);
  });
  s.frames();
  EXPECT_EQ(s.plays(), Events{"play davul_orta 1 1"}) << "the loop starts over";
}

TEST(RhythmButtons, AParticleRisesAndStartsOverFasterFromTheBarrier) {
  RhythmScreen s = RhythmScreen::with_theme(1);
  s.enter();
  s.frames();
  s.tap("r1");
  tb::Object& p = s.one("mavi_top");
  const double start_y = p.fields.get(tb::field_id("play.particle_start_y"));
  const double speed = p.fields.get(tb::field_id("play.particle_speed"));
  ASSERT_LT(speed, 0);
  s.frames();
  EXPECT_NEAR(p.y, start_y + 2 * speed, 1e-9) << "rising since the frame of the press";
  s.frames(400);
  EXPECT_LT(p.fields.get(tb::field_id("play.particle_speed")), speed) << "it met the barrier and sped up";
  EXPECT_GT(p.y, 0);
}

}  // namespace
