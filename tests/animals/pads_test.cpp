// The six pads: clips, lit looks, figures and their exits, and the grass.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "animal_fixture.hpp"
#include "animals/sound_table.hpp"

namespace {

using tb::Object;
using tb::animals::Hidden;
using tb::animals::kHidden;
using tb::test::AnimalScreen;

const Hidden& pad_named(std::string_view pad) {
  for (const Hidden& h : kHidden)
    if (h.pad == pad) return h;
  throw std::runtime_error("no pad " + std::string(pad));
}

struct PadCase {
  const char* pad;
  const char* clip;  // "" for the monkey's two
  int lit;
  const char* figure;
  const char* picture_tr;
  int exit_after;
};
class PadTable : public testing::TestWithParam<PadCase> {};

// The pad's clip, its lit time and its figure's exit and removal, frame by frame.
TEST_P(PadTable, PressPlaysLightsAndBringsTheFigureUntilItsTimesRunOut) {
  const PadCase& c = GetParam();
  AnimalScreen s;
  const Hidden& h = pad_named(c.pad);
  EXPECT_EQ(s.picture(c.pad), "dus_uzun");
  s.forget();
  s.tap_pad(h);  // the press runs in this frame: frame 0 of the counts below
  if (*c.clip) {
    EXPECT_EQ(s.plays_of(c.clip), (std::vector<std::string>{std::string(c.clip) + " 1 0"}));
  } else {
    EXPECT_EQ(s.plays_of("maymunses").size(), 1u);
  }
  EXPECT_EQ(s.picture(c.pad), "dus_uzun_acik");
  Object& fig = s.one(c.figure);
  EXPECT_EQ(fig.x, 400);
  EXPECT_EQ(fig.y, 165);
  EXPECT_EQ(s.picture(c.figure), c.picture_tr);
  EXPECT_DOUBLE_EQ(fig.look.image_speed, 0.2);
  EXPECT_DOUBLE_EQ(fig.look.depth, s.world.kind_of(fig).depth - 20);

  for (int f = 1; f <= 400; ++f) {
    s.frames();
    SCOPED_TRACE(f);
    EXPECT_EQ(s.picture(c.pad), f < c.lit ? "dus_uzun_acik" : "dus_uzun");
    const bool shown = f < c.exit_after + 200;
    ASSERT_EQ(s.world.count(c.figure), shown ? 1 : 0);
    if (!shown) break;
    Object& o = s.one(c.figure);
    if (f < c.exit_after) {
      EXPECT_DOUBLE_EQ(o.look.scale_x, 1);
      EXPECT_DOUBLE_EQ(o.look.alpha, 1);
    } else {
      EXPECT_GT(o.look.scale_x, 1);
    }
    if (f == c.exit_after + 10) {
      EXPECT_LE(o.look.alpha, 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pads, PadTable,
    testing::Values(PadCase{"ziller", "zillers", 100, "o_kedi", "h_kedi_tr", 100},
                    PadCase{"islik", "isliko1", 140, "o_kopek", "h_kopek", 140},
                    PadCase{"zilgit", "zilgit1", 80, "o_inek", "h_inek_tr", 100},
                    PadCase{"zilgit2", "civcivses", 80, "o_civciv", "h_civciv_tr", 100},
                    PadCase{"zilgit21", "koyun_mee", 80, "o_koyun", "h_koyun_tr", 100},
                    PadCase{"zilgit211", "", 80, "o_maymun", "h_maymun_tr", 100}),
    [](const auto& info) { return std::string(info.param.pad); });

TEST(Pads, TheSamePadTwiceRestartsItsClipCountAndFigure) {
  AnimalScreen s;
  const Hidden& cat = pad_named("ziller");
  s.tap_pad(cat);
  const std::uint64_t first = s.one("o_kedi").id;
  s.frames(9);
  ASSERT_TRUE(s.world.playing("zillers"));
  s.forget();
  s.tap_pad(cat);  // 10 frames after the first press, the clip still sounding
  EXPECT_EQ(s.stops_of("zillers"), (std::vector<std::string>{"zillers"}));
  EXPECT_EQ(s.plays_of("zillers"), (std::vector<std::string>{"zillers 1 0"}));
  ASSERT_EQ(s.world.count("o_kedi"), 1);
  EXPECT_NE(s.one("o_kedi").id, first);
  s.frames(99);  // the first count would have ended 10 frames ago
  EXPECT_EQ(s.picture("ziller"), "dus_uzun_acik");
  EXPECT_DOUBLE_EQ(s.one("o_kedi").look.scale_x, 1);
  s.frames();
  EXPECT_EQ(s.picture("ziller"), "dus_uzun");
  EXPECT_GT(s.one("o_kedi").look.scale_x, 1);
}

TEST(Pads, PadBFiftyFramesAfterPadAReplacesTheFigureButNotALitLook) {
  AnimalScreen s;
  s.tap_pad(pad_named("zilgit"));
  s.frames(49);
  s.tap_pad(pad_named("zilgit21"));
  EXPECT_EQ(s.world.count("o_inek"), 0);
  EXPECT_EQ(s.world.count("o_koyun"), 1);
  EXPECT_EQ(s.picture("zilgit"), "dus_uzun_acik");
  s.frames(29);
  EXPECT_EQ(s.picture("zilgit"), "dus_uzun_acik");
  s.frames();
  EXPECT_EQ(s.picture("zilgit"), "dus_uzun");  // 80 frames after its own press
  EXPECT_EQ(s.picture("zilgit21"), "dus_uzun_acik");
}

// Pressed again and again, mostly while one of its clips sounds, the monkey
// pad stops the one sounding before it plays one, picks both in time, and
// never has both sounding.
TEST(Pads, TheMonkeyPadNeverSoundsBothClips) {
  AnimalScreen s;
  const Hidden& monkey = pad_named("zilgit211");
  auto both = [&s] { return s.world.playing("maymunses") && s.world.playing("maymunses1"); };
  std::set<std::string> picked;
  int cut = 0;
  for (int i = 0; i < 40; ++i) {
    const char* sounding = s.world.playing("maymunses") ? "maymunses" : s.world.playing("maymunses1") ? "maymunses1" : "";
    s.forget();
    s.tap_pad(monkey);
    const auto plays = s.plays_of("maymunses");
    ASSERT_EQ(plays.size(), 1u);
    picked.insert(plays[0]);
    if (*sounding) {
      ++cut;
      EXPECT_EQ(s.stops_of("maymunses"), (std::vector<std::string>{sounding}));
    }
    for (int f = 0; f < i % 9; ++f) {
      EXPECT_FALSE(both());
      s.frames();
    }
    EXPECT_FALSE(both());
  }
  EXPECT_EQ(picked, (std::set<std::string>{"maymunses 1 0", "maymunses1 1 0"}));
  EXPECT_GT(cut, 20);
}

TEST(Pads, AFigureKeepsThePictureOfTheLanguageAtItsCreation) {
  AnimalScreen s;
  s.tap_pad(pad_named("islik"));
  tb::app(s.world).dil = 1;
  s.frames(20);
  EXPECT_EQ(s.picture("o_kopek"), "h_kopek");
  s.tap_pad(pad_named("islik"));
  EXPECT_EQ(s.picture("o_kopek"), "h_kopek_ing");
  tb::app(s.world).dil = 0;
  s.frames(20);
  EXPECT_EQ(s.picture("o_kopek"), "h_kopek_ing");
}

// No theme stored, or one out of range: the pads sound and bring their
// figures but keep their default image.
TEST(Pads, WithoutAThemeAPadKeepsItsDefaultImage) {
  for (int temas : {0, 7}) {
    AnimalScreen s(temas);
    SCOPED_TRACE(temas);
    s.forget();
    s.tap_pad(pad_named("zilgit2"));
    EXPECT_EQ(s.picture("zilgit2"), "davul0");
    EXPECT_EQ(s.plays_of("civcivses").size(), 1u);
    EXPECT_EQ(s.world.count("o_civciv"), 1);
    s.frames(100);
    EXPECT_EQ(s.picture("zilgit2"), "davul0");
  }
}

TEST(Pads, EachThemeHasItsRestAndLitLook) {
  const char* rest[] = {"dus_uzun", "yuvv2", "yuvv3", "yuvv4"};
  const char* lit[] = {"dus_uzun_acik", "yuv_ac_2", "yuv_ac_3", "yuv_ac_4"};
  for (int temas = 1; temas <= 4; ++temas) {
    AnimalScreen s(temas);
    SCOPED_TRACE(temas);
    for (const Hidden& h : kHidden) EXPECT_EQ(s.picture(std::string(h.pad).c_str()), rest[temas - 1]);
    s.tap_pad(kHidden[5]);
    EXPECT_EQ(s.picture("zilgit211"), lit[temas - 1]);
  }
}

// Each pad stands on its hidden animal's point, within the pad band, and
// neighbours do not overlap.
TEST(Pads, EachPadContainsItsHiddenAnimalAndItsTouchArea) {
  AnimalScreen s;
  double last_right = 0;
  for (const Hidden& h : kHidden) {
    SCOPED_TRACE(h.pad);
    const tb::Rect pad = s.world.hit_area(s.one(std::string(h.pad).c_str()));
    EXPECT_EQ(pad.cx(), h.x);
    EXPECT_EQ(pad.cy(), h.y);
    EXPECT_GE(pad.t, 245);
    EXPECT_LE(pad.b, 325);
    EXPECT_LE(pad.r - pad.l, 80);
    EXPECT_GT(pad.l, last_right);
    last_right = pad.r;
  }
}

// The tuft travels along its path for 300 frames, rests where it got to for
// 300 and sets off again from the sheep's side.
TEST(Grass, TravelsRestsAndRespawnsAtTheSheep) {
  AnimalScreen s;
  ASSERT_EQ(s.world.count("o_ot"), 1);
  Object& tuft = s.one("o_ot");
  EXPECT_DOUBLE_EQ(tuft.look.depth, -2);
  double moved = 0, x = tuft.x, y = tuft.y;
  for (int f = 1; f < 299; ++f) {  // the room's first frame ran already
    s.frames();
    Object& o = s.one("o_ot");
    moved += std::hypot(o.x - x, o.y - y);
    x = o.x;
    y = o.y;
  }
  EXPECT_GT(moved, 100);  // half a pixel a frame, turns cut a little
  s.frames();
  ASSERT_EQ(s.world.count("o_ot"), 0);
  ASSERT_EQ(s.world.count("o_ot1"), 1);
  Object& rest = s.one("o_ot1");
  EXPECT_NEAR(rest.x, x, 0.6);
  EXPECT_NEAR(rest.y, y, 0.6);
  const double rx = rest.x, ry = rest.y;
  s.frames(299);
  EXPECT_EQ(s.one("o_ot1").x, rx);
  EXPECT_EQ(s.one("o_ot1").y, ry);
  s.frames();
  ASSERT_EQ(s.world.count("o_ot1"), 0);
  ASSERT_EQ(s.world.count("o_ot"), 1);
  // Created at (648, 294) in the timer phase, it took its first step along the path since.
  EXPECT_NEAR(std::hypot(s.one("o_ot").x - 648, s.one("o_ot").y - 294), 0.5, 1e-9);
}

// Each pad's animal shows its face: the idle elements stand on the pads and
// keep swapping while the screen lasts.
TEST(Faces, TheIdleElementsSwapOnThePads) {
  AnimalScreen s;
  EXPECT_EQ(s.world.count("o_goz"), 5);
  EXPECT_EQ(s.world.count("o_kopek_surat_no"), 1);
  for (const char* moved : {"o_kopek_surat_h", "o_goz_no", "o_kulak_no", "o_kop_kulak1", "o_kedi_biyik1",
                            "o_may_agiz1", "o_sac"}) {
    bool seen = false;
    for (int f = 0; f < 460 && !seen; ++f) {
      seen = s.world.count(moved) > 0;
      s.frames();
    }
    EXPECT_TRUE(seen) << moved;
  }
}

}  // namespace
