// The language screen: asked once at the first start, then never again.
#include <gtest/gtest.h>

#include "engine/number.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;

// The places of the Turkish and English buttons, used both as the points to press and as the
// expected positions.
constexpr double kTrX = 343, kTrY = 394, kEnX = 502, kEnY = 367;

// The press at 45 saves the language and theme at once, the hand-over follows 50 frames later at
// 95, and the next room 300 frames after that at 395.
TEST(LanguageScreen, FirstStartSavesTheChoiceAndReachesThePlayScreenFrameByFrame) {
  App a;
  a.start();
  // Frame 44 has run when this returns, so the press queued next takes effect in frame 45.
  a.run_to(44);
  a.down(kTrX, kTrY);
  a.frames();  // 45: the press
  a.up();
  a.run_to(400);
  // The whole list is compared, so an extra save, an extra room or a changed order fails. gecx.ini
  // is written only at the hand-over, after the other two.
  const std::vector<std::string> expected{
      "0 room dil_secim",     "45 save dils.ini 0", "45 save tema.ini 1",
      "95 save gecx.ini 1",   "95 room giris1",     "395 room arkaplan"};
  EXPECT_EQ(a.lines({"room", "save"}), expected);
  EXPECT_EQ(a.stored("dils.ini"), 0);
  EXPECT_EQ(a.stored("tema.ini"), 1);
  EXPECT_EQ(a.stored("gecx.ini"), 1);
  EXPECT_EQ(tb::app(a.world).geco, 1);
}

TEST(LanguageScreen, TheBirdBringsOnSignButtonsAndEyeAt20_40And60Frames) {
  struct Row {
    std::int64_t frame;
    int sign, tr, en, eye;
  };
  // Each change is held between two rows, the frame before it and the frame itself (19 and 20, 39
  // and 40, 59 and 60). Keep the rows ascending, since run_to only goes forward.
  const Row rows[] = {{1, 0, 0, 0, 0},  {19, 0, 0, 0, 0}, {20, 1, 0, 0, 0}, {39, 1, 0, 0, 0},
                      {40, 1, 1, 1, 0}, {59, 1, 1, 1, 0}, {60, 1, 1, 1, 1}, {200, 1, 1, 1, 1}};
  App a;
  a.start();
  for (const Row& r : rows) {
    a.run_to(r.frame);
    EXPECT_EQ(a.count("o_dilsec"), r.sign) << "frame " << r.frame;
    EXPECT_EQ(a.count("o_diltr"), r.tr) << "frame " << r.frame;
    EXPECT_EQ(a.count("o_dileng"), r.en) << "frame " << r.frame;
    // The two eye kinds take turns, so their sum is one whichever of them is showing.
    EXPECT_EQ(a.count("o_intro_goz") + a.count("o_intro_goz2"), r.eye) << "frame " << r.frame;
  }
  struct Place {
    const char* kind;
    double x, y;
  };
  for (const Place& p : {Place{"o_dilsec", 286, 253}, Place{"o_diltr", kTrX, kTrY}, Place{"o_dileng", kEnX, kEnY}}) {
    EXPECT_EQ(a.one(p.kind).x, p.x) << p.kind;
    EXPECT_EQ(a.one(p.kind).y, p.y) << p.kind;
  }
  EXPECT_EQ(a.one("o_dilsec").look.image_speed, 0.03);
}

// The first eye lasts from 60 through 82, which is 23 frames. The still one stands from 83 and
// gives way 150 frames later, at 233.
TEST(LanguageScreen, TheEyeBlinksFromFrame103For23FramesThenHolds104For150) {
  App a;
  a.start();
  a.run_to(60);
  EXPECT_EQ(a.one("o_intro_goz").x, 410);
  EXPECT_EQ(a.one("o_intro_goz").y, 238);
  a.run_to(82);
  EXPECT_EQ(a.count("o_intro_goz"), 1);
  a.run_to(83);
  ASSERT_EQ(a.count("o_intro_goz2"), 1);
  EXPECT_EQ(a.one("o_intro_goz2").look.image_index, 104);
  EXPECT_EQ(a.one("o_intro_goz2").look.image_speed, 0);
  a.run_to(233);
  EXPECT_EQ(a.count("o_intro_goz"), 1);
  EXPECT_TRUE(tb::same(a.one("o_intro_goz").look.image_index, 103) ||
              tb::same(a.one("o_intro_goz").look.image_index, 104));
}

// Each case: presses (frame, x, y) and the frame the screen is left with the language saved.
struct PressCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // In ascending frame order, because the test runs up to the frame before each press.
  std::vector<std::tuple<std::int64_t, double, double>> presses;
  std::int64_t leaves;
  double dil;
};

class LanguagePresses : public testing::TestWithParam<PressCase> {};

// Each button has its own timer of 50 frames. Turkish at 45 then English at 65 leaves at 95, on
// the first timer, with English saved. Turkish at 45 and again at 70 restarts the same timer, so
// it leaves at 120.
TEST_P(LanguagePresses, TheFirstArmedTimerLeavesAndTheLastPressDecidesTheLanguage) {
  const PressCase& c = GetParam();
  App a;
  a.start();
  for (const auto& [frame, x, y] : c.presses) {
    a.run_to(frame - 1);
    a.down(x, y);
    a.frames();
    a.up();
  }
  // Looking one frame early and then stepping once pins the hand-over to the exact frame.
  a.run_to(c.leaves - 1);
  EXPECT_EQ(a.world.room(), "dil_secim");
  // An empty optional means there is no file; a stored 0 would count as present.
  EXPECT_FALSE(a.stored("gecx.ini"));
  a.frames();
  EXPECT_EQ(a.world.room(), "giris1");
  EXPECT_EQ(a.frame_of("save gecx.ini 1"), c.leaves);
  EXPECT_EQ(a.stored("dils.ini"), c.dil);
  EXPECT_EQ(a.stored("tema.ini"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguagePresses,
    testing::Values(PressCase{"Turkish", {{45, kTrX, kTrY}}, 95, 0},
                    PressCase{"English", {{45, kEnX, kEnY}}, 95, 1},
                    PressCase{"TurkishThenEnglish20Later", {{45, kTrX, kTrY}, {65, kEnX, kEnY}}, 95, 1},
                    PressCase{"TurkishTwiceRearmsItsTimer", {{45, kTrX, kTrY}, {70, kTrX, kTrY}}, 120, 0},
                    // At frame 41 the button has grown to a tenth: its centre is covered already.
                    PressCase{"DuringThePopIn", {{41, kEnX, kEnY}}, 91, 1}),
    [](const auto& info) { return info.param.name; });

TEST(LanguageScreen, AButtonAnswersOnlyWhereItsGrowingPictureCovers) {
  App a;
  a.start();
  a.run_to(40);
  // Measures the button at full size on a copy, so the live one goes on growing undisturbed.
  const tb::Rect full = [&] {
    tb::Object& o = a.one("o_dileng");
    tb::Object copy = o;
    copy.look.scale_x = copy.look.scale_y = 1;
    return a.world.hit_area(copy);
  }();
  // Near the full button's edge: missed while small, hit once grown.
  const double x = full.l + 6, y = full.cy();
  // The point lies six pixels inside the full button's left edge, which the small picture does not
  // reach yet at 41. The release matters too: it lets the later touch count as a new press.
  a.down(x, y);
  a.frames();  // 41
  a.up();
  a.frames();
  EXPECT_FALSE(a.stored("dils.ini"));
  a.run_to(60);
  a.down(x, y);
  a.frames();
  EXPECT_EQ(a.stored("dils.ini"), 1);
}

TEST(LanguageScreen, TheVeilBlackensTheScreenWithin10FramesAndLetsPressesThrough) {
  App a;
  a.start();
  a.run_to(44);
  a.down(kEnX, kEnY);
  a.frames();  // 45
  a.up();
  ASSERT_EQ(a.count("o_karalik2"), 1);
  EXPECT_EQ(a.one("o_karalik2").x, 0);
  EXPECT_EQ(a.one("o_karalik2").y, 0);
  // The veil comes with the press at 45, so 54 is its tenth frame. It must be short of full at 53
  // and full at 54.
  a.run_to(53);
  EXPECT_LT(a.one("o_karalik2").look.alpha, 1 - 1e-6);
  a.run_to(54);
  EXPECT_TRUE(tb::at_least(a.one("o_karalik2").look.alpha, 1));
  // Under the veil the other button still answers.
  a.down(kTrX, kTrY);
  // The English press had saved 1, so a stored 0 can only come from this second press, well before
  // the hand-over at 95.
  a.frames();
  EXPECT_EQ(a.stored("dils.ini"), 0);
}

// Both rooms are entered in frame 0 and nothing is saved. dils.ini holds 1 while dil stays 0,
// which shows that the stored language was not read on this way through.
TEST(LanguageScreen, ALaterStartHandsOverInItsFirstFrameWithoutLoadingTheLanguage) {
  App a({{"gecx.ini", tb::test::setting(1)}, {"dils.ini", tb::test::setting(1)}});
  a.start();
  EXPECT_EQ(a.world.room(), "giris1");
  EXPECT_EQ(a.world.frame(), 0);
  const std::vector<std::string> expected{"0 room dil_secim", "0 room giris1"};
  EXPECT_EQ(a.lines({"room", "save"}), expected);
  EXPECT_EQ(tb::app(a.world).dil, 0);
  a.run_to(300);
  EXPECT_EQ(a.world.room(), "arkaplan");
}

TEST(LanguageScreen, AnAppEndedWithinThe50FramesAsksAgainAtTheNextStart) {
  App first;
  first.start();
  first.run_to(44);
  first.down(kEnX, kEnY);
  first.frames();
  first.up();
  // Language and theme are already on disk, but gecx.ini is due at 95. Its absence alone makes the
  // next start ask again.
  first.run_to(94);  // the app ends here, one frame before the hand-over
  EXPECT_EQ(first.stored("dils.ini"), 1);
  EXPECT_EQ(first.stored("tema.ini"), 1);
  EXPECT_FALSE(first.stored("gecx.ini"));

  // Each App keeps its own files in memory, so copying them over is what makes the second one a
  // restart of the first.
  tb::test::Files kept(first.storage.files.begin(), first.storage.files.end());
  App next(kept);
  next.start();
  next.run_to(60);
  EXPECT_EQ(next.world.room(), "dil_secim");
  EXPECT_EQ(next.count("o_diltr"), 1);
}

}  // namespace
