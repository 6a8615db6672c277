// The guided tour: pages turned one per release, each page's bird, hands,
// speech pictures and continue sign, and the close button.
#include <gtest/gtest.h>

#include <array>

#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;

struct Tour : App {
  Tour() { start("bilgi_ekrani"); }
  const char* page() const {
    for (const char* p : {"o_tot1", "o_tot2", "o_tot3"})
      if (count(p) > 0) return p;
    return "";
  }
  // A tap on the middle of the page as far as it has grown (away from the
  // close button); the next page is made in the release frame.
  void turn() {
    down_on(page());
    frames();
    up();
    frames();
  }
  int pages() const { return count("o_tot1") + count("o_tot2") + count("o_tot3"); }
};

TEST(Tour, OneReleaseTurnsExactlyOnePageInALoop) {
  Tour a;
  a.frames();
  const std::array<const char*, 4> order{"o_tot2", "o_tot3", "o_tot1", "o_tot2"};
  const std::array<double, 4> corner_x{0, 400, 800, 0};
  for (std::size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    a.turn();
    EXPECT_EQ(a.pages(), 1);
    ASSERT_EQ(a.count(order[i]), 1);
    EXPECT_DOUBLE_EQ(a.one(order[i]).x, corner_x[i]);
    EXPECT_DOUBLE_EQ(a.one(order[i]).y, 480);
  }
}

// Two fingers lifted together are one release for the page: the page they
// lift from is gone after the first, and the page it makes joins later.
TEST(Tour, TwoFingersLiftedTogetherTurnOnePage) {
  Tour a;
  a.run_to(30);
  const tb::Rect r = a.area("o_tot1");
  a.world.input().pointer_down(0, r.cx(), r.cy());
  a.world.input().pointer_down(1, r.cx() + 20, r.cy() + 20);
  a.frames();
  a.world.input().pointer_up(0);
  a.world.input().pointer_up(1);
  a.frames();
  EXPECT_EQ(a.pages(), 1);
  EXPECT_EQ(a.count("o_tot2"), 1);
}

TEST(Tour, EachPageBringsItsBirdWhoseHandAndSpeechComeInTurn) {
  struct Due {
    int frame;  // after the page's creation
    const char* kind;
    double x, y;
    const char* sound;  // "" for none
  };
  struct Page {
    int turns;  // releases before it
    std::vector<Due> due;
  };
  const Page pages[] = {
      {0, {{20, "o_kus_sola1", 785, 479, ""}, {40, "o_sola_el", 633, 453, ""}, {60, "o_yazi1", 630, 410, "sayfasesi"}}},
      {1, {{20, "o_kus_saga", 17, 486, ""}, {40, "o_saga_el", 167, 455, ""}, {60, "o_yazi2", 150, 410, "sayfasesi"}}},
      {2,
       {{20, "o_kus_duz", 90, 478, ""},
        {40, "o_yazi3", 160, 420, "sayfasesi"},
        {60, "o_yazi4", 125, 375, "sayfases3"},
        {80, "o_yazi5", 165, 265, "sayfasesi"}}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.turns);
    Tour a;
    a.frames();  // page 1 has begun to grow
    for (int t = 0; t < p.turns; ++t) a.turn();
    // The page was made in the release frame of the last turn.
    const std::int64_t made = p.turns == 0 ? 0 : a.world.frame();
    for (const Due& d : p.due) {
      SCOPED_TRACE(d.kind);
      a.run_to(made + d.frame - 1);
      EXPECT_EQ(a.count(d.kind), 0);
      a.run_to(made + d.frame);
      ASSERT_EQ(a.count(d.kind), 1);
      EXPECT_DOUBLE_EQ(a.one(d.kind).x, d.x);
      EXPECT_DOUBLE_EQ(a.one(d.kind).y, d.y);
      if (*d.sound) {
        const auto heard = a.lines({"play " + std::string(d.sound)});
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), std::to_string(made + d.frame) + " play " + d.sound + " 10 0");
      }
    }
  }
}

TEST(Tour, APageTurnedBeforeTwentyFramesBringsNoBirdAndATurnTakesItsBroodAway) {
  Tour a;
  a.run_to(10);
  a.turn();  // page 1 goes at frame 12, before its bird
  a.run_to(200);
  EXPECT_EQ(a.count("o_kus_sola1"), 0);
  EXPECT_EQ(a.count("o_sola_el"), 0);
  EXPECT_EQ(a.count("o_yazi1"), 0);
  EXPECT_EQ(a.count("o_kus_saga"), 1) << "page 2 brought its own bird";
  a.turn();
  EXPECT_EQ(a.count("o_kus_saga"), 0);
  EXPECT_EQ(a.count("o_saga_el"), 0);
  EXPECT_EQ(a.count("o_yazi2"), 0);
  a.run_to(a.world.frame() + 100);
  a.turn();
  for (const char* gone : {"o_kus_duz", "o_yazi3", "o_yazi4", "o_yazi5"}) EXPECT_EQ(a.count(gone), 0) << gone;
}

TEST(Tour, TheContinueSignComesOnlyWhileItsPageStandsAndGoesWithTheNextOne) {
  Tour a;
  a.run_to(159);
  EXPECT_EQ(a.count("o_devam"), 0);
  a.run_to(160);
  ASSERT_EQ(a.count("o_devam"), 1);
  EXPECT_DOUBLE_EQ(a.one("o_devam").x, 630);
  EXPECT_DOUBLE_EQ(a.one("o_devam").y, 18);
  a.turn();
  EXPECT_EQ(a.count("o_devam"), 0);
  a.turn();  // page 3, made at this release: its sign waits 260 frames
  const std::int64_t made = a.world.frame();
  a.run_to(made + 259);
  EXPECT_EQ(a.count("o_devam"), 0);
  a.run_to(made + 260);
  EXPECT_EQ(a.count("o_devam"), 1);
}

TEST(Tour, ThePageTwoHandShowsAtFullSizeWhileThePageOneHandPopsIn) {
  Tour a;
  a.run_to(40);
  EXPECT_LT(a.one("o_sola_el").look.scale_x, 1);
  a.turn();
  a.run_to(a.world.frame() + 40);
  EXPECT_DOUBLE_EQ(a.one("o_saga_el").look.scale_x, 1);
}

TEST(Tour, TheCloseButtonStandsClearOfEveryBirdHandAndSpeechAndInFrontOfThem) {
  Tour a;
  const char* brood[] = {"o_kus_sola1", "o_sola_el", "o_yazi1", "o_kus_saga", "o_saga_el", "o_yazi2",
                         "o_kus_duz",   "o_yazi3",   "o_yazi4", "o_yazi5",    "o_devam"};
  for (int page = 0; page < 3; ++page) {
    a.run_to(a.world.frame() + 280);
    const tb::Object& close = a.one("o_totodan_cik");
    for (const char* kind : brood)
      if (const tb::Object* o = a.world.first(kind)) {
        EXPECT_FALSE(a.world.hit_area(close).overlaps(a.world.hit_area(*o))) << kind;
        EXPECT_LT(close.look.depth, o->look.depth) << kind;
      }
    a.turn();
  }
}

TEST(Tour, TheSongLoopsFromEntryAndCloseStopsEverySoundBeforeTheMenu) {
  Tour a;
  a.frames();
  EXPECT_EQ(a.frame_of("play sarkim 10 1"), 0);
  a.run_to(70);
  ASSERT_TRUE(a.world.playing("sarkim"));
  a.tap("o_totodan_cik");
  const std::int64_t release = a.world.frame();
  EXPECT_EQ(a.frame_of("stopall"), release);
  EXPECT_EQ(a.frame_of("room menu_oda"), release);
  const auto both = a.lines({"stopall", "room"});
  ASSERT_EQ(both.size(), 3u);  // entering, the stop, leaving
  EXPECT_EQ(both[1], std::to_string(release) + " stopall");
  EXPECT_FALSE(a.world.playing("sarkim"));
  EXPECT_EQ(a.world.room(), "menu_oda");
}

}  // namespace
