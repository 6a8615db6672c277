// The sounds screen and the rhythm list: the grid's cascade, the add-sound
// overlay and what it shields, and the rhythm list's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;

// Steps the sounds screen and the rhythm list through their entrances and checks what exists,
// where and how large, one frame before and on the frame it is due. The same row type serves the
// grid, with frames counted from room entry, and the overlay, with frames counted from the release
// that opens it. The overlay tests share a helper that stops at frame 61, so their expected frames
// are 61 plus the row's number. The rest covers which controls answer a touch, what the overlay
// switches off, and how large the controls are.
struct Appears {
  const char* kind;
  std::int64_t frame;  // after entry (or after the overlay's opening release)
  double x, y;
  bool pops_in;  // created at scale 0
};

TEST(SoundsScreen, TheBackButtonBringsOnTheGridAndItsIconsFrame30To60) {
  // Grid buttons come in pairs every 5 frames from frame 30, even numbers (and the unnumbered one)
  // in the upper row, odd ones in the lower, with columns 115 apart. Button 6, for example, is in
  // the fourth pair: frame 30 + 3 * 5 = 45, x 167 + 3 * 115 = 512.
  const Appears grid[] = {
      {"menu_baslik_sesler", 20, 330, 48, false},  // 70 left of and 180 above the board
      {"o_pembe_buton_sesler", 30, 167, 187, true},   {"o_pembe_buton_sesler1", 30, 167, 292, true},
      {"o_pembe_buton_sesler2", 35, 282, 187, true},  {"o_pembe_buton_sesler3", 35, 282, 292, true},
      {"o_pembe_buton_sesler4", 40, 397, 187, true},  {"o_pembe_buton_sesler5", 40, 397, 292, false},
      {"o_pembe_buton_sesler6", 45, 512, 187, true},  {"o_pembe_buton_sesler7", 45, 512, 292, false},
      {"o_pembe_buton_sesler8", 50, 627, 187, true},  {"o_pembe_buton_sesler9", 50, 627, 292, false},
      {"o_piyano_gitar", 35, 131, 139, false},        {"o_ordek", 45, 246, 139, false},
      {"o_sax", 50, 361, 139, false},                 {"o_seker_piano", 55, 466, 139, false},
      {"o_isekers", 60, 591, 136, false},
  };
  for (const Appears& a : grid) {
    SCOPED_TRACE(a.kind);
    // The rows are not sorted by frame, so each needs a run of its own from frame 0.
    App app;
    app.start("menu_sesler");
    app.run_to(a.frame - 1);
    EXPECT_EQ(app.count(a.kind), 0);
    app.frames();
    ASSERT_EQ(app.count(a.kind), 1);
    EXPECT_DOUBLE_EQ(app.one(a.kind).x, a.x);
    EXPECT_DOUBLE_EQ(app.one(a.kind).y, a.y);
    // Created in the frame's timers: popping ones have grown one step since.
    EXPECT_EQ(app.one(a.kind).look.scale_x < 0.5, a.pops_in);
  }
}

// Opens the overlay with a release on the bottom-left grid button at frame 61.
void open_overlay(App& app) {
  app.start("menu_sesler");
  // 59 frames of waiting, one for the press and one for the release make 61.
  app.frames(59);
  app.down_on("o_pembe_buton_sesler1");
  app.frames();
  app.up();
  app.frames();
  // A failed ASSERT leaves this helper only; the calling test carries on after it.
  ASSERT_EQ(app.world.frame(), 61);
}

TEST(SoundsScreen, OnlyTheBottomLeftAndTheDuckButtonsOpenTheOverlay) {
  for (int i = 0; i < 10; ++i) {
    const std::string kind = "o_pembe_buton_sesler" + (i ? std::to_string(i) : "");
    SCOPED_TRACE(kind);
    App app;
    app.start("menu_sesler");
    // The last pair arrives at frame 50, so by now all ten buttons are there to be pressed.
    app.frames(70);
    app.down_on(kind);
    app.frames();
    EXPECT_EQ(app.count("o_ses_siyah_arka"), 0) << "opened on the press";
    app.up();
    app.frames();
    EXPECT_EQ(app.count("o_ses_siyah_arka"), i == 1 || i == 2 ? 1 : 0);
  }
}

TEST(SoundsScreen, TheOverlayBringsOnItsSlotsPanelLabelAndBackButtonInTurn) {
  // These rows must stay in order of frame, since a single run walks through them from top to
  // bottom.
  const Appears overlay[] = {
      {"o_ses_siyah_arka", 0, 0, 0, false}, {"o_ses_1", 2, 80, 95, true},     {"o_ses_2", 4, 210, 95, true},
      {"o_ses_3", 6, 80, 155, true},        {"o_ses_4", 8, 210, 155, true},   {"o_ses_5", 10, 80, 210, true},
      {"o_ses_6", 12, 210, 210, true},      {"o_sari_ekle", 30, 655, 345, true}, {"o_ses_ekle", 50, 525, 405, true},
      {"ses_geri", 70, 515, 155, false},
  };
  App app;
  open_overlay(app);
  for (const Appears& a : overlay) {
    SCOPED_TRACE(a.kind);
    // The dark panel exists from the opening release itself, and the run already stands on that
    // frame, so there is no earlier moment to look at.
    if (a.frame > 0) {
      app.run_to(61 + a.frame - 1);
      EXPECT_EQ(app.count(a.kind), 0);
    }
    app.run_to(61 + a.frame);
    ASSERT_EQ(app.count(a.kind), 1);
    EXPECT_DOUBLE_EQ(app.one(a.kind).x, a.x);
    EXPECT_DOUBLE_EQ(app.one(a.kind).y, a.y);
    EXPECT_EQ(app.one(a.kind).look.scale_x < 0.5, a.pops_in);
  }
  // Front first: back button; slots and label; add panel; dark panel.
  const double back = app.one("ses_geri").look.depth, slot = app.one("o_ses_3").look.depth,
               label = app.one("o_ses_ekle").look.depth, panel = app.one("o_sari_ekle").look.depth,
               dark = app.one("o_ses_siyah_arka").look.depth;
  // A smaller depth is nearer the front. Together these checks form one chain from the back button
  // down to the board of the screen beneath.
  EXPECT_LT(back, slot);
  EXPECT_DOUBLE_EQ(slot, label);
  EXPECT_LT(label, panel);
  EXPECT_LT(panel, dark);
  EXPECT_LT(dark, app.one("o_sari_sesler").look.depth);
}

TEST(SoundsScreen, EveryControlBeneathTheOverlayIsInertUntilTheScreenIsEnteredAfresh) {
  App app;
  app.start("menu_sesler");
  // At frame 40 three of the five pairs are in, which is why the list below ends at button 5 and
  // the frozen cascade still owes buttons 6 to 9.
  app.frames(40);
  // Their places, taken before the overlay hides them.
  const char* beneath[] = {"o_pembe_buton_sesler", "o_pembe_buton_sesler1", "o_pembe_buton_sesler2",
                           "o_pembe_buton_sesler3", "o_pembe_buton_sesler4", "o_pembe_buton_sesler5",
                           "dore_kapali",          "cd_acik",               "tr_dil_acik",
                           "ing_dil_kapali",        "bilgi",                 "menu_geri"};
  // Kept as rectangles because the controls can no longer be looked up once the overlay is open;
  // the touches below go to bare coordinates.
  std::vector<tb::Rect> places;
  for (const char* k : beneath) places.push_back(app.area(k));
  app.tap("o_pembe_buton_sesler2");  // 42: the duck opens it, mid-cascade
  ASSERT_EQ(app.count("o_ses_siyah_arka"), 1);
  for (const char* k : beneath) EXPECT_EQ(app.count(k), 0) << k << " still active";
  for (const tb::Rect& r : places) {
    app.down(r.cx(), r.cy());
    app.frames();
    app.up();
    app.frames();
  }
  // Long enough for the pairs due at 45 and 50 to have arrived had their timers kept running.
  app.frames(100);
  EXPECT_EQ(app.world.room(), "menu_sesler");
  // The one line is the first entry. Entering the same room again would leave its name unchanged
  // but add a second line.
  EXPECT_EQ(app.lines({"room"}).size(), 1u);
  EXPECT_TRUE(app.lines({"save"}).empty());
  EXPECT_EQ(app.count("o_nas"), 0);
  EXPECT_EQ(app.count("o_ses_siyah_arka"), 1);
  // The cascade the overlay froze brings no more buttons; the draw list
  // holds none of the shielded controls.
  for (const char* k : {"o_pembe_buton_sesler6", "o_pembe_buton_sesler8", "o_sax"}) EXPECT_EQ(app.count(k), 0) << k;
  // These are picture names rather than kinds, hence "bilgi_tr" here against "bilgi" in the list
  // above.
  for (const tb::DrawItem& d : app.world.draw_list().items)
    for (const char* k : {"o_pembe_buton_sesler", "dore_kapali", "cd_acik", "bilgi_tr", "tr_dil_acik"})
      EXPECT_NE(d.sprite ? d.sprite->name : "", k);
}

TEST(SoundsScreen, TheOverlaysBackButtonShowsAt70AndLeadsBackWhileFadingIn) {
  App app;
  open_overlay(app);
  app.run_to(61 + 70);
  const tb::Object& back = app.one("ses_geri");
  EXPECT_LT(back.look.alpha, 0.2);
  app.down_on("ses_geri");
  app.frames();
  app.up();
  EXPECT_LT(app.one("ses_geri").look.alpha, 1);
  app.frames();  // 133: released while fading in
  EXPECT_EQ(app.lines({"room"}).back(), "133 room menu_sesler");
  EXPECT_EQ(app.count("o_ses_siyah_arka"), 0);
  // Either picture of the switch will do; what matters is that exactly one is active again.
  EXPECT_EQ(app.count("dore_kapali") + app.count("dore_acik"), 1);
  // The grid's first button is due 30 frames after entry. Missing at 133 + 29 and present one
  // frame later, it shows that the cascade started over instead of resuming.
  app.run_to(133 + 29);
  EXPECT_EQ(app.count("o_pembe_buton_sesler"), 0);
  app.frames();
  EXPECT_EQ(app.count("o_pembe_buton_sesler"), 1);
}

TEST(RhythmList, TenButtonsComeInPairsAndOnlyTheBackButtonReacts) {
  App app;
  app.start("menu_ritimler");
  for (std::int64_t at = 29; at <= 50; ++at) {
    app.run_to(at);
    for (int n = 1; n <= 10; ++n) {
      const std::string kind = "o_pembe_buton_rit" + std::to_string(n);
      // Integer division puts two buttons in each step: 1 and 2 give 30, 5 and 6 give 40, 9 and 10
      // give 50.
      const std::int64_t due = 30 + 5 * ((n - 1) / 2);
      ASSERT_EQ(app.count(kind), at >= due ? 1 : 0) << kind << " at frame " << at;
      // Place and size are checked on the arrival frame alone, as a popping button soon grows past
      // half size.
      if (at != due) continue;
      const double columns[] = {167, 282, 396, 510, 624};
      EXPECT_DOUBLE_EQ(app.one(kind).x, columns[(n - 1) / 2]) << kind;
      // Odd numbers are in the upper row. With the column index (n - 1) / 2, button 4 belongs at
      // 282, 293.
      EXPECT_DOUBLE_EQ(app.one(kind).y, n % 2 ? 187 : 293) << kind;
      EXPECT_EQ(app.one(kind).look.scale_x < 0.5, n == 2) << kind;
    }
  }
  EXPECT_EQ(app.picture("menu_baslik_ritimler"), "ritim_baslik_tr");
  for (int n = 1; n <= 10; ++n) app.tap("o_pembe_buton_rit" + std::to_string(n));
  app.tap("o_sari_ritimler");
  app.frames(5);
  EXPECT_EQ(app.world.room(), "menu_ritimler");
  app.tap("ritim_geri");
  EXPECT_EQ(app.world.room(), "menu_oda");
}

}  // namespace

namespace {

// Every control a child can press on the sounds screen is at least 44 by 44
// in the 800 x 480 space, once it has come in.
TEST(SoundsScreen, EveryControlIsAtLeast44By44) {
  App app;
  app.start("menu_sesler");
  app.frames(70);
  // Of the ten grid buttons only these two open anything, so the others are not held to the size.
  std::vector<std::string> controls{"o_pembe_buton_sesler1", "o_pembe_buton_sesler2", "menu_geri", "bilgi",
                                    "dore_kapali", "cd_acik", "tr_dil_acik", "ing_dil_kapali"};
  auto check = [&app](const std::string& k) {
    const tb::Rect r = app.area(k);
    EXPECT_GE(r.r - r.l, 44) << k;
    EXPECT_GE(r.b - r.t, 44) << k;
  };
  for (const auto& k : controls) check(k);
  app.tap("o_pembe_buton_sesler1");
  // The back button arrives 70 frames after the release, which leaves it ten more to fade in
  // before it is measured.
  app.frames(80);
  check("ses_geri");
}

}  // namespace
