// The splash screen, frame by frame: it opens out of black, the logo spins in
// and rests, the lights come up, and the play screen follows at frame 300.
#include <gtest/gtest.h>

#include "engine/number.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;

// Runs the app in room giris1 to chosen frames and reads back which objects exist, where they are,
// how they look and which room is current. Every test builds its own App, so nothing carries over,
// and within a test the frames asked for only rise. Values that later checks compare against, such
// as start positions and the trace length, are taken right after start(), before any frame has
// run.
TEST(Splash, TheTimelineBringsEachElementOnAtItsFrame) {
  struct Row {
    std::int64_t frame;
    int spinning, resting, light, light2, light3, keys;
  };
  // The rows pair the last frame before a change with the frame of the change (29 and 30, 44 and
  // 45, 59 and 60, 74 and 75), so an object that comes one frame early fails as surely as one that
  // comes late.
  const Row rows[] = {{1, 1, 0, 0, 0, 0, 0},  {29, 1, 0, 0, 0, 0, 0}, {30, 0, 1, 1, 0, 0, 0},
                      {44, 0, 1, 1, 0, 0, 0}, {45, 0, 1, 1, 1, 0, 0}, {59, 0, 1, 1, 1, 0, 0},
                      {60, 0, 1, 1, 1, 1, 0}, {74, 0, 1, 1, 1, 1, 0}, {75, 0, 1, 1, 1, 1, 1},
                      {299, 0, 1, 1, 1, 1, 1}};
  App a;
  a.start("giris1");
  // Saved now because the spinning logo is gone from frame 30 on, and the places below are
  // measured from it.
  const double logo_x = a.one("o_t_logo").x, logo_y = a.one("o_t_logo").y;
  for (const Row& r : rows) {
    a.run_to(r.frame);
    SCOPED_TRACE("frame " + std::to_string(r.frame));
    EXPECT_EQ(a.count("o_t_logo"), r.spinning);
    EXPECT_EQ(a.count("o_asil_log"), r.resting);
    EXPECT_EQ(a.count("o_beyaz_isik"), r.light);
    EXPECT_EQ(a.count("o_beyaz_isik2"), r.light2);
    EXPECT_EQ(a.count("o_beyaz_isik3"), r.light3);
    EXPECT_EQ(a.count("o_tus_efekleri"), r.keys);
  }
  // Each at its place from the one that made it.
  struct Place {
    const char* kind;
    double dx, dy;  // from the logo
  };
  for (const Place& p : {Place{"o_asil_log", 0, 0}, Place{"o_beyaz_isik", 40, 80}, Place{"o_beyaz_isik2", 40, 45},
                         Place{"o_beyaz_isik3", -40, -75}, Place{"o_tus_efekleri", -120, -100}}) {
    EXPECT_EQ(a.one(p.kind).x, logo_x + p.dx) << p.kind;
    EXPECT_EQ(a.one(p.kind).y, logo_y + p.dy) << p.kind;
  }
}

TEST(Splash, TheLogoHasTurnedHalfRoundWhenTheRestingLogoTakesItsPlace) {
  App a;
  a.start("giris1");
  a.run_to(29);
  // 29 turns of 6 degrees; the 30th comes in the frame of the hand-over, before its timer.
  EXPECT_TRUE(tb::same(a.one("o_t_logo").look.rotation, 174));
  a.run_to(30);
  // The resting logo starts upright at its own rotation of 0; it does not take over the 180
  // degrees that 30 turns add up to.
  EXPECT_EQ(a.one("o_asil_log").look.rotation, 0);
  EXPECT_EQ(a.one("o_asil_log").look.depth, -250);
}

TEST(Splash, TheVeilClearsIn10FramesAndThePanelsSlideAwayToTheFourSides) {
  App a;
  a.start("giris1");
  EXPECT_EQ(a.one("o_karalik").look.alpha, 1);
  struct Panel {
    const char* kind;
    double dx, dy;
  };
  // Here dx and dy are the movement per frame: after 50 frames o_aust must be 50 * -20 = -1000
  // from its start in x and unmoved in y.
  const Panel panels[] = {{"o_aust", -20, 0}, {"o_aalt", 20, 0}, {"o_aust11", 0, -20}, {"o_aust111", 0, 20}};
  std::vector<std::pair<double, double>> at0;
  // Filled in the order of panels, since the loop below pairs the two by index.
  for (const Panel& p : panels) at0.push_back({a.one(p.kind).x, a.one(p.kind).y});
  a.run_to(9);
  // An even fade over ten frames still leaves about 0.1 after nine, so this catches a veil that
  // clears too soon.
  EXPECT_GT(a.one("o_karalik").look.alpha, 0.05);
  a.run_to(10);
  EXPECT_TRUE(tb::at_most(a.one("o_karalik").look.alpha, 0));
  a.run_to(50);
  for (std::size_t i = 0; i < std::size(panels); ++i) {
    EXPECT_TRUE(tb::same(a.one(panels[i].kind).x, at0[i].first + 50 * panels[i].dx)) << panels[i].kind;
    EXPECT_TRUE(tb::same(a.one(panels[i].kind).y, at0[i].second + 50 * panels[i].dy)) << panels[i].kind;
  }
}

TEST(Splash, DepthsKeepTheFrontPanelsThenTheVeilInFrontAndTheFastestSinkerAheadOfTheOthers) {
  App a;
  a.start("giris1");
  // The last frame before the room changes, while all these objects still exist.
  a.run_to(299);
  auto depth = [&](const char* k) { return a.one(k).look.depth; };
  // The smaller depth is the one in front.
  for (const char* front : {"o_aust11", "o_aust111"}) EXPECT_LT(depth(front), depth("o_karalik")) << front;
  // Front to back: the late light, the inner logo, the loading bar, the key
  // effects, the lights and then the resting logo.
  const char* order[] = {"o_karalik", "o_beyaz_isik4", "o_ic_logo", "o_yukleniy", "o_tus_efekleri",
                         "o_beyaz_isik", "o_asil_log"};
  // Comparing neighbours is enough: if each is in front of the next, the whole list is in order.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_LT(depth(order[i]), depth(order[i + 1])) << order[i] << " before " << order[i + 1];
  for (const char* side : {"o_aust", "o_aalt"}) EXPECT_GT(depth(side), depth("o_karalik")) << side;
  // Sinking 300 a frame gives -89700 here, so the depths hold their order at this frame by how
  // fast each object sinks.
  EXPECT_EQ(depth("o_ic_logo"), -300.0 * 299);
}

TEST(Splash, TheLateLightStaysInvisibleFor100FramesThenFadesIn) {
  App a;
  a.start("giris1");
  a.run_to(99);
  EXPECT_EQ(a.one("o_beyaz_isik4").look.alpha, 0);
  a.run_to(100);
  EXPECT_GT(a.one("o_beyaz_isik4").look.alpha, 0);
  a.run_to(110);
  EXPECT_TRUE(tb::at_least(a.one("o_beyaz_isik4").look.alpha, 1));
}

TEST(Splash, TheWordmarkAndTheTopPanelStayTurkishWhateverLanguageIsStored) {
  App a({{"gecx.ini", tb::test::setting(1)}, {"dils.ini", tb::test::setting(1)}});
  // English is set both in the stored file and in the running app, so the 0 read after one frame
  // must come from the splash room itself.
  tb::app(a.world).dil = 1;
  a.start();
  ASSERT_EQ(a.world.room(), "giris1");
  a.frames();
  EXPECT_EQ(tb::app(a.world).dil, 0);
  EXPECT_EQ(a.picture("o_acilis_yazii"), "rek_logg");
  EXPECT_EQ(a.picture("o_aust11"), "auuu");
  EXPECT_EQ(a.picture("o_yuk_logo"), "yuk");
  a.run_to(300);
  EXPECT_EQ(a.world.room(), "arkaplan");
  EXPECT_EQ(tb::app(a.world).dil, 1);  // the play screen's menu button loads it again
}

// Touch scripts: none, a tap every few frames across the screen, one long hold.
class SplashTouches : public testing::TestWithParam<int> {};

TEST_P(SplashTouches, NothingAnswersAndThePlayScreenComesAtExactly300Frames) {
  App a;
  a.start("giris1");
  // Marks where the splash's own trace lines begin, leaving out whatever start() wrote.
  const std::size_t trace_at_entry = a.trace.size();
  // Stops after 299 frames; the 300th is run after the loop, where the room must change.
  for (int f = 1; f < 300; ++f) {
    switch (GetParam()) {
      case 1:
        // A tap goes down when f % 4 is 1 and up two frames later. The two remainders move the
        // point about: frame 5 presses at (185, 115), frame 9 at (333, 207).
        if (f % 4 == 1) a.down(37.0 * (f % 21), 23.0 * (f % 20));
        if (f % 4 == 3) a.up();
        break;
      case 2:
        if (f == 1) a.down(400, 200);
        if (f % 10 == 0) a.move(400 + f % 50, 200 + f % 70);
        break;
      default:
        break;
    }
    a.frames();
    ASSERT_EQ(a.world.room(), "giris1") << "frame " << f;
  }
  a.up();
  a.frames();
  EXPECT_EQ(a.world.room(), "arkaplan");
  const std::vector<std::string> during(a.trace.begin() + static_cast<long>(trace_at_entry), a.trace.end());
  ASSERT_FALSE(during.empty());
  // With the room change as the first new line, no touch can have traced anything before it.
  EXPECT_EQ(during.front(), "300 room arkaplan");
}

INSTANTIATE_TEST_SUITE_P(Scripts, SplashTouches, testing::Values(0, 1, 2));

}  // namespace
