// The play screen's dressing: theme layers and logo, the tempo light, the
// rising particles and their barrier, the rings, the moving layer, the
// signal effect's path and the picture toggle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/number.hpp"
#include "play/dressing.hpp"
#include "play/effects.hpp"
#include "play/voice_buttons.hpp"
#include "rhythm/selector.hpp"
#include "tests/rhythm/selector_fixture.hpp"
#include "ui/selector.hpp"

namespace {

using tb::test::RhythmScreen;

using Files = std::vector<std::pair<std::string, std::string>>;

// The play screen just entered, with `temas` stored (0: no theme file).
struct Entered : RhythmScreen {
  explicit Entered(int temas)
      : RhythmScreen(temas ? Files{{"tema.ini", "[Score]\nScore2=" + std::to_string(temas) + "\n"}} : Files{}) {
    enter();
  }
};

struct ThemeCase {
  int temas;
  const char *background, *moving, *front, *logo_tr, *ring, *particle;
};

TEST(Dressing, EachThemeDressesTheScreenAndNoThemeGivesEveryKindItsDefaultLook) {
  const ThemeCase cases[] = {
      {0, "arka0", "pembesi0", "pembe_onu0", "velmo_logo0", "halka0", "mavi_yuvarlak0"},
      {1, "arkaplanim", "pembesi", "pembe_onu", "velmo_logo", "halka", "mavi_yuvarlak1"},
      {2, "arkalar2", "pembesi2", "a2", "t2_tr", "halka2", "mavi_yuvarlak2"},
      {3, "arka3", "pembesi3", "a3", "t3_tr", "halka3", "mavi_yuvarlak3"},
      {4, "arka4", "pembesi4", "a4", "t4_tr", "halka4", "mavi_yuvarlak4"},
  };
  for (const ThemeCase& c : cases) {
    SCOPED_TRACE(c.temas);
    Entered s(c.temas);
    s.frames();
    EXPECT_EQ(s.picture("o_arkalarim"), c.background);
    EXPECT_EQ(s.picture("o_pembesi"), c.moving);
    EXPECT_EQ(s.picture("o_pembe_onu"), c.front);
    EXPECT_EQ(s.picture("o_velmo_logo"), c.logo_tr);
    EXPECT_EQ(s.picture("o_halka"), c.ring);
    EXPECT_EQ(s.picture("mavi_top1"), c.particle);  // the entry's burst on s1
    EXPECT_DOUBLE_EQ(s.one("o_halka").look.alpha, 0);
    EXPECT_DOUBLE_EQ(s.one("o_halka").look.depth, 4 - 18);
    EXPECT_DOUBLE_EQ(s.one("o_velmo_logo").look.depth, -999);
    // The stop press's fading ring: its themed look, standing still.
    s.tap("o_orta");
    s.tap("o_stping");
    tb::Object& fading = s.one("o_halka_kaybol");
    EXPECT_EQ(s.picture("o_halka_kaybol"), c.ring);
    EXPECT_DOUBLE_EQ(fading.look.image_speed, 0);
    EXPECT_DOUBLE_EQ(fading.look.depth, 4 - 20);
  }
}

TEST(Dressing, TheLogoFollowsLanguageAndThemeOnTheNextFrameWhileTheLayersKeepTheirCreationLook) {
  Entered s(1);
  s.frames();
  tb::Object& logo = s.one("o_velmo_logo");
  logo.look.image_speed = 0.5;
  struct Step {
    double temas, dil;
    const char* logo;
  };
  const Step steps[] = {{1, 1, "velmo_logo1"}, {3, 1, "t3_ing"}, {3, 0, "t3_tr"}, {4, 0, "t4_tr"},
                        {2, 1, "t2_ing"},      {0, 1, "t2_ing"},  {2, 7, "t2_ing"}, {1, 0, "velmo_logo"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.temas) + " " + std::to_string(step.dil));
    tb::app(s.world).temas = step.temas;
    tb::app(s.world).dil = step.dil;
    s.frames();
    EXPECT_EQ(s.picture("o_velmo_logo"), step.logo);
    EXPECT_DOUBLE_EQ(logo.look.image_speed, 0.5) << "a look set every frame keeps its speed";
    EXPECT_EQ(s.picture("o_arkalarim"), "arkaplanim");
    EXPECT_EQ(s.picture("o_pembe_onu"), "pembe_onu");
    EXPECT_EQ(s.picture("o_halka"), "halka");
  }
}

// A tempo press or none within the first 230 frames: at frame 230 the tempo
// light stands still in `ritim_sans`, and the loop plays on.
TEST(Dressing, TheTempoLightTakesItsStillLookAtFrame230) {
  struct Case {
    const char* press;  // nullptr: none
    double speed_before;
  };
  for (const Case& c : {Case{nullptr, 0}, Case{"o_orta", 0.1}, Case{"o_arti", 0.4}}) {
    SCOPED_TRACE(c.press ? c.press : "no press");
    RhythmScreen s;
    s.enter();
    EXPECT_DOUBLE_EQ(s.one("isiklraa").look.image_speed, 0.2);
    s.frames(100);
    if (c.press) {
      s.ritim(3);
      s.tap(c.press);
    }
    while (s.world.frame() < 229) s.frames();
    EXPECT_EQ(s.picture("ektaharake"), "ektaharake");
    EXPECT_DOUBLE_EQ(s.one("ektaharake").look.image_speed, c.speed_before);
    s.frames();
    EXPECT_EQ(s.world.frame(), 230);
    EXPECT_EQ(s.picture("ektaharake"), "ritim_sans");
    EXPECT_DOUBLE_EQ(s.one("ektaharake").look.image_speed, 0);
    EXPECT_DOUBLE_EQ(s.one("ektaharake").look.image_index, 0);
    EXPECT_EQ(s.slot_shows_stop(), c.press != nullptr) << "the loop goes on";
  }
}

const tb::FieldId kSpeed = tb::field_id("play.particle_speed");

bool is_pick(double v) {
  for (double p : tb::play::kParticlePicks)
    if (tb::same(v, p)) return true;
  return false;
}

// One particle below the barrier band, followed frame by frame: every touch
// sends it back to its start, transparent, one random pick faster.
TEST(Particles, EveryBarrierTouchSendsAParticleBackOnePickFaster) {
  RhythmScreen s;
  s.enter();
  s.world.remove_every("mavi_top1");
  tb::Object& p = s.world.create("mavi_top", 300, 60);
  std::vector<double> speeds{p.fields.get(kSpeed)};
  while (speeds.size() < 4) {
    const double before = p.fields.get(kSpeed);
    s.frames();
    if (!tb::same(p.fields.get(kSpeed), before)) {
      EXPECT_DOUBLE_EQ(p.x, 300);
      EXPECT_DOUBLE_EQ(p.y, 60);
      EXPECT_DOUBLE_EQ(p.look.alpha, 0);
      speeds.push_back(p.fields.get(kSpeed));
    }
    ASSERT_LT(s.world.frame(), 3000) << "the particle never came back";
  }
  // Three cycles: the speed is minus the sum of four picks.
  EXPECT_TRUE(is_pick(-speeds[0]));
  for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_TRUE(is_pick(speeds[i - 1] - speeds[i])) << i;
  EXPECT_EQ(p.look.sprite->name, "mavi_yuvarlak0");
}

TEST(Particles, NoneLeapsOverTheBarrierHoweverFastItRises) {
  for (double speed : {-5.0, -239.0, -260.0, -1000.0, -1e7}) {
    SCOPED_TRACE(speed);
    RhythmScreen s;
    s.enter();
    tb::Object& p = s.world.create("mavi_top1", 120, 200);
    p.fields[kSpeed] = speed;
    int frames = 0;
    while (tb::same(p.fields.get(kSpeed), speed) && frames < 100) {
      s.frames();
      ++frames;
    }
    EXPECT_LT(frames, 100) << "it rose past the barrier";
    EXPECT_DOUBLE_EQ(p.y, 200);
    EXPECT_LT(p.fields.get(kSpeed), speed);
  }
}

// Every burst place of every button of both families lies clear of the band.
TEST(Particles, NoBurstStartsInsideTheBarrier) {
  RhythmScreen s;
  s.enter();
  const tb::Rect band = s.world.hit_area(s.one("mavi_top_carpici"));
  ASSERT_FALSE(band.empty());
  std::vector<std::string> buttons;
  for (const auto& b : tb::play::kVoiceButtons) buttons.emplace_back(b.kind);
  for (const auto& b : tb::rhythm::kRhythmButtons) buttons.emplace_back(b.kind);
  for (const std::string& b : buttons) {
    const tb::Object& button = s.one(b.c_str());
    for (const tb::ui::Offset& d : tb::ui::kBurstOffsets) {
      tb::Object& p = s.world.create("mavi_top", button.x + d.dx, button.y + d.dy);
      EXPECT_FALSE(s.world.hit_area(p).overlaps(band)) << b;
      s.world.remove(p);
    }
  }
}

TEST(Dressing, TheFadingRingLives201FramesAfterTheStopPress) {
  Entered s(2);
  s.tap("o_orta");
  s.tap("o_stping");  // the press ran one frame ago
  for (int f = 1; f < 201; ++f) s.frames();
  EXPECT_EQ(s.world.count("o_halka_kaybol"), 1);
  EXPECT_LE(s.one("o_halka_kaybol").look.alpha, 0) << "faded out long before";
  s.frames();
  EXPECT_EQ(s.world.count("o_halka_kaybol"), 0);
}

// The moving layer rises 0.2 a frame from (400, 400) and, once it has met
// the band above the screen, a fresh one in the theme's look starts there.
TEST(Dressing, TheMovingLayerStartsOverFromBelowOnceItMeetsItsBarrier) {
  Entered s(3);
  const std::uint64_t first = s.one("o_pembesi").id;
  s.frames();
  tb::Object* layer = &s.one("o_pembesi");
  EXPECT_EQ(layer->id, first) << "it never starts on its barrier";
  EXPECT_NEAR(layer->y, 400 - 0.2, 1e-9);
  const tb::Rect barrier = s.world.hit_area(s.one("o_pembe_sinir"));
  int restarts = 0;
  double lowest_bottom = 1e9;
  for (int f = 0; f < 7000 && restarts < 2; ++f) {
    const std::uint64_t id = layer->id;
    s.frames();
    ASSERT_EQ(s.world.count("o_pembesi"), 1);
    layer = &s.one("o_pembesi");
    if (layer->id != id) {
      ++restarts;
      EXPECT_DOUBLE_EQ(layer->x, 400);
      EXPECT_DOUBLE_EQ(layer->y, 400);
      EXPECT_EQ(s.picture("o_pembesi"), "pembesi3");
      EXPECT_DOUBLE_EQ(layer->look.depth, 15);
    } else {
      lowest_bottom = std::min(lowest_bottom, s.world.hit_area(*layer).b);
    }
  }
  EXPECT_EQ(restarts, 2);
  EXPECT_LT(lowest_bottom, 0) << "it restarts only once it has risen out of sight";
  EXPECT_GT(lowest_bottom, barrier.b - 5) << "and as soon as it meets the band";
}

TEST(Dressing, TheSignalEffectGoesRoundItsPathAndStartsItAgain) {
  RhythmScreen s;
  s.enter();
  tb::Object& signal = s.signal();
  const double x0 = signal.x, y0 = signal.y;
  double farthest = 0;
  int back = 0;
  for (int f = 0; f < 400; ++f) {
    s.frames();
    const double d = std::hypot(signal.x - x0, signal.y - y0);
    farthest = std::max(farthest, d);
    back += d < 0.3;
  }
  EXPECT_GT(farthest, 5);
  EXPECT_LT(farthest, 12);
  EXPECT_GE(back, 3) << "it keeps coming round";
}

TEST(Dressing, ThePictureFrameStandsOnItsFirstFrame) {
  RhythmScreen s;
  s.enter();
  s.frames(30);
  EXPECT_DOUBLE_EQ(s.one("cerceves").look.image_speed, 0);
  EXPECT_DOUBLE_EQ(s.one("cerceves").look.image_index, 0);
}

// The toggle opens 15 frames after `baslar_cal` is made; a press on it
// swaps it for `baslar_kap` at the speed it had, a press on that one starts
// `baslar_cal` over.
TEST(Dressing, ThePictureToggleKeepsItsSpeedAcrossTheSwap) {
  struct Case {
    int wait;  // frames before the first press
    const char* look_before;
    double speed;
  };
  for (const Case& c : {Case{5, "baslar_cal", 0.7}, Case{20, "bas_aacik", 1}}) {
    SCOPED_TRACE(c.wait);
    RhythmScreen s;
    s.enter();
    s.frames(c.wait);
    EXPECT_EQ(s.picture("baslar_cal"), c.look_before);
    s.tap("baslar_cal");
    ASSERT_EQ(s.world.count("baslar_kap"), 1);
    EXPECT_EQ(s.picture("baslar_kap"), "baslar_kap");
    EXPECT_DOUBLE_EQ(s.one("baslar_kap").look.image_speed, c.speed);
    s.frames(30);
    EXPECT_EQ(s.picture("baslar_kap"), "baslar_kap") << "no timer of its own";
    s.tap("baslar_kap");
    ASSERT_EQ(s.world.count("baslar_cal"), 1);
    EXPECT_DOUBLE_EQ(s.one("baslar_cal").look.image_speed, 0.7);
    s.frames(14);  // the press was one frame ago
    EXPECT_EQ(s.picture("baslar_cal"), "baslar_cal");
    s.frames();
    EXPECT_EQ(s.picture("baslar_cal"), "bas_aacik");
    EXPECT_DOUBLE_EQ(s.one("baslar_cal").look.image_speed, 1);
  }
}

}  // namespace
