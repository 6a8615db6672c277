// The main menu's cascade, its character buttons and their decorations.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/number.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;

struct Appearance {
  const char* kind;
  std::int64_t frame;  // frames after entry
  double x, y;
};

// Board at (400, 270): title 70 left and 180 above it at 20; buttons at 20,
// 25 and 30 after the title; each button's own at 10 to 60 after it.
const Appearance kCascade[] = {
    {"menu_baslik", 20, 330, 90},     {"o_ses_menu", 40, 280, 300},    {"o_tema_menu", 45, 400, 300},
    {"o_ritim_menu", 50, 515, 300},   {"o_sesleri", 50, 195, 285},     {"o_temalari", 55, 403, 285},
    {"o_sapka", 55, 390, 180},        {"o_kep", 55, 403, 162},         {"o_ritimleri", 60, 605, 285},
    {"o_sac_koyun", 60, 605, 168},    {"o_goz_menu1", 65, 202, 191},   {"o_goz_menu", 69, 401, 200},
    {"o_nota_uc", 70, 655, 257},      {"o_nota_uc2", 70, 675, 257},    {"o_balons", 100, 169, 241},
};

TEST(MainMenu, TheCascadeBringsEachElementOnAtItsFrameAndPlace) {
  App a;
  a.start("menu_oda");
  std::map<std::string, std::pair<std::int64_t, tb::Object>> first;
  for (int f = 1; f <= 120; ++f) {
    a.frames();
    for (const auto& o : a.world.objects()) {
      const std::string& name = a.world.kind_of(*o).name;
      // Stores a copy of the object, so the position stays that of its first frame even if it
      // moves or goes later. Where a kind has several objects, as the eyes do, the first in object
      // order stands for them.
      if (!o->removed && !first.count(name)) first.emplace(name, std::make_pair(f, *o));
    }
  }
  for (const Appearance& e : kCascade) {
    ASSERT_TRUE(first.count(e.kind)) << e.kind;
    const auto& [frame, o] = first.at(e.kind);
    EXPECT_EQ(frame, e.frame) << e.kind;
    EXPECT_TRUE(tb::same(o.x, e.x)) << e.kind << " x " << o.x;
    EXPECT_TRUE(tb::same(o.y, e.y)) << e.kind << " y " << o.y;
  }
  EXPECT_EQ(a.count("o_goz_menu1") + a.count("o_goz_no_menu1"), 4);
}

TEST(MainMenu, EachCharacterComesToRestOnThePictureFrameReachedWhenItFreezes) {
  // rest_frame is the picture speed times the frames between creation and freeze: 0.2 * (65 - 40)
  // = 5, 0.32 * (67 - 45) = 7.04 and 0.4 * (70 - 50) = 8.
  struct Row {
    const char* kind;
    std::int64_t created, freezes;
    double speed, rest_frame;
  };
  const Row rows[] = {{"o_ses_menu", 40, 65, 0.2, 5}, {"o_tema_menu", 45, 67, 0.32, 7.04},
                      {"o_ritim_menu", 50, 70, 0.4, 8}};
  for (const Row& r : rows) {
    App a;
    a.start("menu_oda");
    a.run_to(r.freezes - 1);
    EXPECT_EQ(a.one(r.kind).look.image_speed, r.speed) << r.kind;
    a.run_to(r.freezes + 30);
    EXPECT_EQ(a.one(r.kind).look.image_speed, 0) << r.kind;
    EXPECT_TRUE(tb::same(a.one(r.kind).look.image_index, r.rest_frame))
        << r.kind << " rests on " << a.one(r.kind).look.image_index;
    // Flooring 7.04 gives 7, the last index of a sprite with 8 frames. The small addend lets a
    // value a hair below a whole number count as that number.
    EXPECT_EQ(std::floor(r.rest_frame + 1e-5), a.one(r.kind).look.sprite->frames - 1)
        << r.kind << " rests on its last picture frame, drawn without eyes for its own";
  }
}

TEST(MainMenu, TheTitleStopsEverySoundAndReloadsTheThemeAtFrame20) {
  App a({{"tema.ini", tb::test::setting(2)}});
  a.start("menu_oda");
  // Looped, so it cannot run out by itself before frame 20.
  a.world.play(a.world.sound_id("sarkim"), 10, true);
  // Memory is set apart from the stored 2, so the change from 4 to 2 shows that the file was read
  // again.
  tb::app(a.world).temas = 4;
  a.run_to(19);
  EXPECT_TRUE(a.world.playing("sarkim"));
  EXPECT_EQ(tb::app(a.world).temas, 4);
  a.run_to(20);
  EXPECT_FALSE(a.world.playing("sarkim"));
  EXPECT_EQ(tb::app(a.world).temas, 2);
  EXPECT_EQ(a.frame_of("stopall"), 20);
}

TEST(MainMenu, TheStoredLanguageShowsFromEveryTextsFirstFrame) {
  App a({{"dils.ini", tb::test::setting(1)}});
  a.start("menu_oda");
  EXPECT_EQ(tb::app(a.world).dil, 1);
  a.frames();
  EXPECT_EQ(a.picture("o_sari"), "sari_ing");
  EXPECT_EQ(a.picture("menu_cikis"), "kapat_ing");
  const std::pair<const char*, const char*> labels[] = {
      {"o_sesleri", "sesler_ing"}, {"o_temalari", "temalar_ing"}, {"o_ritimleri", "ritimler_ing"}};
  // The labels enter at frames 50, 55 and 60, so the app is stepped until each appears and its
  // picture is checked in that very frame.
  for (const auto& [kind, picture] : labels) {
    while (a.count(kind) == 0) a.frames();
    EXPECT_EQ(a.picture(kind), picture) << kind;
    EXPECT_TRUE(tb::same(a.one(kind).look.alpha, 0.1)) << kind << " has had one update";
  }
}

TEST(MainMenu, ACharacterAnswersAsSoonAsItsGrowingPictureCoversTheTouch) {
  struct Row {
    const char* button;
    std::int64_t created;
    const char* target;
  };
  const Row rows[] = {{"o_ses_menu", 40, "bilgi_ekrani"}, {"o_tema_menu", 45, "menu_temalar"},
                      {"o_ritim_menu", 50, "menu_yapimci"}};
  for (const Row& r : rows) {
    // A point the picture covers at a tenth of its size, one update after its creation.
    App probe;
    probe.start("menu_oda");
    probe.run_to(r.created);
    EXPECT_EQ(probe.one(r.button).look.scale_x, 0.1);
    // Measured in the creation frame, when the picture is still small; its centre is the touch
    // point in the fresh runs below.
    const tb::Rect small = probe.area(r.button);
    // The touch goes down in frame release - 1 and lifts in frame release. For the button created
    // at 40, a release in frame 40 leaves the menu in place, while one in frame 41 opens the
    // target.
    for (std::int64_t release : {r.created, r.created + 1}) {
      App a;
      a.start("menu_oda");
      a.run_to(release - 2);
      a.down(small.cx(), small.cy());
      a.frames();
      a.up();
      a.frames();  // the release
      ASSERT_EQ(a.world.frame(), release);
      EXPECT_EQ(a.world.room(), release == r.created ? "menu_oda" : r.target) << r.button << " at " << release;
    }
  }
}

TEST(MainMenu, TheCloseButtonAnswersWhileStillInvisible) {
  App a;
  a.start("menu_oda");
  a.frames(3);
  EXPECT_EQ(a.one("menu_cikis").look.alpha, 0);
  a.tap("menu_cikis");
  EXPECT_EQ(a.world.room(), "arkaplan");
  // The first app has left the room by now, so a second one shows that alpha goes from 0 to 1 at
  // frame 15 without a fade.
  App b;
  b.start("menu_oda");
  b.run_to(14);
  EXPECT_EQ(b.one("menu_cikis").look.alpha, 0);
  b.run_to(15);
  EXPECT_EQ(b.one("menu_cikis").look.alpha, 1);
}

TEST(MainMenu, TheBubbleGrowsFromTheBearsMouthUntilItGoesAtFrame320) {
  App a;
  a.start("menu_oda");
  a.run_to(101);
  EXPECT_TRUE(tb::same(a.one("o_balons").look.scale_x, 0.005));
  // Its 220th growth, to 1.1, comes in the frame that removes it.
  a.run_to(319);
  ASSERT_EQ(a.count("o_balons"), 1);
  // Growth is 0.005 a frame after the creation at 100, so by frame 319 there have been 219 steps
  // and the scale is 1.095.
  EXPECT_TRUE(tb::same(a.one("o_balons").look.scale_x, 0.005 * 219)) << a.one("o_balons").look.scale_x;
  a.run_to(320);
  EXPECT_EQ(a.count("o_balons"), 0);
}

// A blinking eye and a still one are different kinds, so the counts tell the state: 25 frames of
// blinking, then 150 of stillness.
TEST(MainMenu, TheEyesKeepBlinkingForAsLongAsTheMenuIsShown) {
  App a;
  a.start("menu_oda");
  a.run_to(65);
  EXPECT_EQ(a.count("o_goz_menu1"), 2);  // the bear's, blinking from picture frame 31
  a.run_to(90);
  EXPECT_EQ(a.count("o_goz_no_menu1"), 2);  // the bear's, after their 25 frames
  a.run_to(95);
  EXPECT_EQ(a.count("o_goz_no_menu1"), 4);  // and the sheep's, made at 70
  a.run_to(240);
  // The sheep's eyes turned still at 95 and are not due to blink before 245, so only the bear's
  // pair counts here.
  EXPECT_EQ(a.count("o_goz_menu1"), 2);  // the bear's again after 150 still frames
  a.run_to(2000);
  // The sums are the same after many swaps, so no swap has lost an eye or left two in its place.
  EXPECT_EQ(a.count("o_goz_menu1") + a.count("o_goz_no_menu1"), 4);
  EXPECT_EQ(a.count("o_goz_menu") + a.count("o_goz_no_menu"), 1);
}

}  // namespace
