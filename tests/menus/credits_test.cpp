// The credits screen: its items dropping into place, and the page button with
// the grown-up's gate in front of the maker's page.
#include <gtest/gtest.h>

#include "state/deployment.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;

// Runs the credits room frame by frame and judges it by object positions, object counts and trace
// lines. The fixture stores a page address and the gate switch, enters the room and waits for the
// items to land; its helpers then press and release, each ending with one more frame in which the
// release is handled. Opened pages are read back from the "url" trace lines. Tests about the
// entrance itself start a plain App, because the fixture has already let the drop finish.
constexpr double kDrop = 400;  // how far every item falls along asagi_git

struct Credits : App {
  explicit Credits(const std::string& page = "https://tinyband.example/", bool gate = true) {
    // Both settings are written before the room is entered, so whatever it does on entry already
    // sees them.
    tb::deployment(world).social_page = page;
    tb::deployment(world).parental_gate = gate;
    start("menu_yapimci");
    // The last item starts at frame 37 and needs 400 / 20 = 20 frames, so it lands near frame 57.
    frames(60);  // every item at rest
  }
  // Counts over the whole run, so a second visit reads 2, not 1.
  std::size_t opened() const { return lines({"url"}).size(); }
  // A touch on the page button: down in one frame, up `held` frames later.
  void touch_page_button(int held = 1) {
    down_on("o_facebook");
    frames(held);
    up();
    frames();
  }
  // Holds the gate's button for `frames_held` frames, then lets go.
  void hold_gate(int frames_held) {
    down_on("o_ebeveyn_tus");
    frames(frames_held);
    up();
    frames();
  }
};

TEST(Credits, TheItemsDropIntoPlaceOneAfterAnother) {
  struct Item {
    const char* kind;
    int starts;
  };
  for (const Item& i : {Item{"o_masa", 0}, Item{"o_kus", 10}, Item{"o_plan", 15}, Item{"o_buyuk_tas", 20},
                        Item{"o_metre", 25}, Item{"o_facebook", 30}, Item{"o_yazi", 35}, Item{"o_tas_kucuk", 37}}) {
    SCOPED_TRACE(i.kind);
    // A fresh run for each item: the first one ends at frame 40, past the start of all the others.
    App a;
    a.start("menu_yapimci");
    const double placed = a.one(i.kind).y;
    // An item that starts at 0 has no earlier frame in which to be seen standing still.
    if (i.starts > 0) {
      a.run_to(i.starts - 1);
      EXPECT_DOUBLE_EQ(a.one(i.kind).y, placed) << "still until its move starts";
      a.run_to(i.starts);
      EXPECT_DOUBLE_EQ(a.one(i.kind).y, placed + 20) << "20 pixels a frame from its start";
    }
    a.run_to(i.starts + 40);
    EXPECT_NEAR(a.one(i.kind).y, placed + kDrop, 1e-6) << "at rest at the path's end";
    EXPECT_FALSE(a.one(i.kind).path.running());
  }
}

TEST(Credits, TheBoardReloadsTheLanguageAndTheTextFollowsIt) {
  App a({{"dils.ini", tb::test::setting(1)}});
  // Differs from the stored 1, so the 1 read below has to come from the file.
  tb::app(a.world).dil = 0;
  a.start("menu_yapimci");
  a.frames();
  EXPECT_DOUBLE_EQ(tb::app(a.world).dil, 1);
  EXPECT_EQ(a.picture("o_yazi"), "yazi_ing");
}

TEST(Credits, WithTheGateOffAGoodAddressOpensOncePerTouch) {
  Credits a("https://tinyband.example/page", false);
  a.touch_page_button(30);  // held a while, released once
  EXPECT_EQ(a.opened(), 1u);
  EXPECT_EQ(a.lines({"url"}).back(), std::to_string(a.world.frame()) + " url https://tinyband.example/page");
  EXPECT_EQ(a.world.room(), "menu_yapimci");
  a.touch_page_button();
  EXPECT_EQ(a.opened(), 2u);
}

TEST(Credits, OnlyAReleaseAfterAPressOnTheButtonCounts) {
  Credits a("https://tinyband.example/", false);
  const tb::Rect b = a.area("o_facebook");
  a.down(400, 100);  // begun elsewhere, ended on the button
  a.frames();
  a.move(b.cx(), b.cy());
  a.frames();
  a.up();
  a.frames();
  EXPECT_EQ(a.opened(), 0u);
  a.down_on("o_facebook");  // begun on it, ended elsewhere
  a.frames();
  a.move(400, 100);
  a.frames();
  a.up();
  a.frames();
  EXPECT_EQ(a.opened(), 0u);
}

TEST(Credits, AnAddressThatIsNotHttpOrHttpsNeverOpensNorIsTraced) {
  for (const char* bad : {"", "ftp://tinyband.example/", "javascript:alert(1)", "https://", "http:///path",
                          "https://tiny band.example/", "file:///etc/passwd", "tinyband.example"}) {
    for (bool gate : {false, true}) {
      SCOPED_TRACE(std::string(bad) + (gate ? " gate on" : " gate off"));
      Credits a(bad, gate);
      a.touch_page_button();
      // A good address opens after 180 held frames, so with 200 it is the address that keeps the
      // page shut.
      if (gate) a.hold_gate(200);
      EXPECT_EQ(a.opened(), 0u);
      for (const auto& line : a.trace) EXPECT_EQ(line.find("url"), std::string::npos) << line;
    }
  }
}

TEST(Credits, WithTheGateOnTheReleaseShowsTheGateAndOnlyAFullHoldOpensThePage) {
  Credits a;
  a.touch_page_button();
  EXPECT_EQ(a.opened(), 0u);
  ASSERT_EQ(a.count("o_ebeveyn_kapisi"), 1);
  ASSERT_EQ(a.count("o_ebeveyn_tus"), 1);
  a.touch_page_button();  // a second release under the gate brings no second gate
  EXPECT_EQ(a.count("o_ebeveyn_kapisi"), 1);

  a.down_on("o_ebeveyn_tus");
  a.frames(90);
  EXPECT_GT(a.one("o_ebeveyn_tus").look.image_index, 0) << "the ring fills while it is held";
  a.up();
  a.frames();
  EXPECT_EQ(a.one("o_ebeveyn_tus").look.image_index, 0) << "and empties when the hold stops";
  // The ring has to start again from empty: if the 90 frames above still counted, 90 + 179 would
  // be well past the 180 needed.
  a.hold_gate(179);  // let go a frame short
  EXPECT_EQ(a.opened(), 0u);

  a.down_on("o_ebeveyn_tus");
  a.frames(180);
  EXPECT_EQ(a.opened(), 0u) << "a full ring waits for the release, the browser's moment to open a page";
  EXPECT_EQ(a.one("o_ebeveyn_tus").look.image_index, a.one("o_ebeveyn_tus").look.sprite->frames - 1);
  a.frames(100);  // held on: still nothing
  EXPECT_EQ(a.opened(), 0u);
  a.up();
  a.frames();
  EXPECT_EQ(a.opened(), 1u);
  // With no such trace line the value falls back to -1, which matches no frame, so the check fails
  // instead of reading an empty optional.
  EXPECT_EQ(a.frame_of("url https://tinyband.example/").value_or(-1), a.world.frame()) << "on the release";
  EXPECT_EQ(a.count("o_ebeveyn_kapisi"), 0);
  EXPECT_EQ(a.count("o_ebeveyn_tus"), 0);
  EXPECT_EQ(a.count("o_ebeveyn_kapat"), 0);

  a.touch_page_button();  // every page visit passes the gate again
  EXPECT_EQ(a.opened(), 1u);
  EXPECT_EQ(a.count("o_ebeveyn_kapisi"), 1);
}

TEST(Credits, AFullHoldThatSlidesOffTheGatesButtonOpensNothing) {
  Credits a;
  a.touch_page_button();
  a.down_on("o_ebeveyn_tus");
  // Longer than the full 180, so where the pointer is released is all that can still hold the page
  // back.
  a.frames(200);
  const tb::Rect b = a.area("o_ebeveyn_tus");
  a.move(b.cx(), b.b + 20);  // off the button, still on the gate
  a.frames();
  EXPECT_EQ(a.one("o_ebeveyn_tus").look.image_index, 0) << "the hold stopped: the ring empties";
  a.up();
  a.frames();
  EXPECT_EQ(a.opened(), 0u);
  EXPECT_EQ(a.count("o_ebeveyn_kapisi"), 1);
}

TEST(Credits, TheGatesCloseMarkTakesItAwayWithoutOpening) {
  Credits a;
  a.touch_page_button();
  a.tap("o_ebeveyn_kapat");
  EXPECT_EQ(a.count("o_ebeveyn_kapisi"), 0);
  EXPECT_EQ(a.count("o_ebeveyn_tus"), 0);
  EXPECT_EQ(a.count("o_ebeveyn_kapat"), 0);
  EXPECT_EQ(a.opened(), 0u);
  EXPECT_EQ(a.world.room(), "menu_yapimci");
}

TEST(Credits, TheBackButtonLeavesBeforeTheItemsHaveLanded) {
  App a;
  a.start("menu_yapimci");
  a.frames(3);
  a.tap("yapimci_geri");
  EXPECT_EQ(a.world.room(), "menu_oda");
}

}  // namespace
