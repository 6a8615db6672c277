// The help pages on the information screen: closed at entry, opened on page
// 1, cycled by the next button, closed and reopened on page 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;

double sayfa(App& app) { return app.world.get<tb::AppState>().sayfa; }

bool drawn(App& app, const std::string& picture) {
  for (const tb::DrawItem& d : app.world.draw_list().items)
    if (d.sprite && d.sprite->name == picture && d.alpha > 0) return true;
  return false;
}

// The page shown after the frame that just ran ("" for none), the display
// found whether it is active or not.
std::string page(App& app) {
  for (const auto& o : app.world.objects())
    if (!o->removed && app.world.is(*o, "taniitim_sayfalar"))
      return o->active && o->look.alpha > 0 ? o->look.sprite->name : "";
  return "no display";
}

struct HelpScreen : ::testing::Test {
  App app;
  // The places of the page buttons, taken while they are open.
  tb::Rect next, close;
  void SetUp() override {
    app.start("bilgi_ekrani");
    app.frames(20);
  }
  void open() {
    app.tap("o_yardim_duss");
    next = app.area("diger_sayfaya");
    close = app.area("sayfa_kapat");
  }
  void tap_at(const tb::Rect& r) {
    app.down(r.cx(), r.cy());
    app.frames();
    app.up();
    app.frames();
  }
};

TEST_F(HelpScreen, BeforeTheFirstHelpPressNothingIsDrawnAndNothingReacts) {
  EXPECT_DOUBLE_EQ(sayfa(app), 0);
  EXPECT_EQ(app.count("taniitim_sayfalar"), 1);
  EXPECT_DOUBLE_EQ(app.one("taniitim_sayfalar").look.alpha, 0);
  EXPECT_EQ(app.count("diger_sayfaya") + app.count("sayfa_kapat"), 0);
  for (const char* p : {"t1", "t2", "t3", "diger_sayfaya", "sayfa_kapat"}) EXPECT_FALSE(drawn(app, p)) << p;
  // Where the page buttons stand once open: a press there changes nothing.
  App probe;
  probe.start("bilgi_ekrani");
  probe.frames(20);
  probe.tap("o_yardim_duss");
  for (const char* k : {"diger_sayfaya", "sayfa_kapat"}) tap_at(probe.area(k));
  EXPECT_DOUBLE_EQ(sayfa(app), 0);
  EXPECT_EQ(app.count("o_yardim_duss"), 1);
  EXPECT_TRUE(drawn(app, "o_yardim_duss"));
}

TEST_F(HelpScreen, NextCyclesThePagesAndPageThreeShowsOneFrameMoreBeforePageOne) {
  app.down_on("o_yardim_duss");
  app.frames();
  EXPECT_DOUBLE_EQ(sayfa(app), 1);
  EXPECT_EQ(page(app), "t1");  // in the frame of the press
  EXPECT_EQ(app.count("o_yardim_duss"), 0);
  EXPECT_TRUE(drawn(app, "diger_sayfaya"));
  EXPECT_TRUE(drawn(app, "sayfa_kapat"));
  app.up();
  app.frames();
  next = app.area("diger_sayfaya");
  tap_at(next);
  EXPECT_EQ(page(app), "t2");
  tap_at(next);
  EXPECT_EQ(page(app), "t3");
  app.down(next.cx(), next.cy());
  app.frames();
  app.up();
  app.frames();  // the release: `sayfa` goes to 4 and wraps to 1 in the same frame's update
  EXPECT_DOUBLE_EQ(sayfa(app), 1);
  EXPECT_EQ(page(app), "t3");
  app.frames();
  EXPECT_EQ(page(app), "t1");
}

TEST_F(HelpScreen, ClosingOnPageTwoAndOpeningAgainShowsPageOne) {
  open();
  tap_at(next);
  ASSERT_EQ(page(app), "t2");
  app.down(close.cx(), close.cy());
  app.frames();
  EXPECT_DOUBLE_EQ(sayfa(app), 0);
  EXPECT_EQ(page(app), "");
  EXPECT_EQ(app.count("diger_sayfaya") + app.count("sayfa_kapat") + app.count("taniitim_sayfalar"), 0);
  EXPECT_EQ(app.count("o_yardim_duss"), 1);
  app.up();
  app.frames();
  tap_at(next);  // shielded again
  EXPECT_DOUBLE_EQ(sayfa(app), 0);
  open();
  EXPECT_EQ(page(app), "t1");
}

TEST_F(HelpScreen, ThePageButtonsDrawInFrontOfThePageClearOfTheToursCloseButton) {
  const tb::Rect tour_close = app.area("o_totodan_cik");
  EXPECT_FALSE(app.area("o_yardim_duss").overlaps(tour_close));
  open();
  const double display = app.one("taniitim_sayfalar").look.depth;
  EXPECT_LT(app.one("diger_sayfaya").look.depth, display);
  EXPECT_LT(app.one("sayfa_kapat").look.depth, display);
  for (const char* k : {"taniitim_sayfalar", "diger_sayfaya", "sayfa_kapat"})
    EXPECT_FALSE(app.area(k).overlaps(tour_close)) << k;
  // Each control is at least 44 by 44.
  for (const char* k : {"diger_sayfaya", "sayfa_kapat"}) {
    const tb::Rect r = app.area(k);
    EXPECT_GE(r.r - r.l, 44) << k;
    EXPECT_GE(r.b - r.t, 44) << k;
  }
}

}  // namespace

// A release on a help control belongs to the help pages alone: the tour page
// behind stays where it is, on the first page (there before the help
// controls) and on a later one (created after them), while a tap on the tour
// beside the help still turns it.
struct HelpOverTour : HelpScreen, ::testing::WithParamInterface<int> {};

TEST_P(HelpOverTour, AReleaseOnAHelpControlLeavesTheTourPageAsItIs) {
  const std::vector<std::string> pages{"o_tot1", "o_tot2", "o_tot3"};
  const int at = GetParam();
  for (int i = 0; i < at; ++i) tap_at(app.area(pages[static_cast<std::size_t>(i)]));
  const std::string& shown = pages[static_cast<std::size_t>(at)];
  ASSERT_EQ(app.count(shown), 1);

  open();  // the help button's release
  EXPECT_EQ(app.count(shown), 1) << "the help button turned the tour page";
  tap_at(next);
  tap_at(next);
  EXPECT_EQ(page(app), "t3");
  EXPECT_EQ(app.count(shown), 1) << "the next button turned the tour page";
  tap_at(close);
  EXPECT_EQ(page(app), "");
  EXPECT_EQ(app.count(shown), 1) << "the close button turned the tour page";
  // A pointer that went down on a help control and comes up elsewhere on the
  // tour is still the help's.
  open();
  app.down(next.cx(), next.cy());
  app.frames();
  app.move(400, 200);
  app.frames();
  app.up();
  app.frames();
  EXPECT_EQ(app.count(shown), 1);
  // The same pointer's next touch, on the tour, turns it.
  app.down(400, 200);
  app.frames();
  app.up();
  app.frames();
  EXPECT_EQ(app.count(shown), 0);
  EXPECT_EQ(app.count(pages[static_cast<std::size_t>((at + 1) % 3)]), 1);
}

INSTANTIATE_TEST_SUITE_P(EachTourPage, HelpOverTour, ::testing::Values(0, 1, 2));
