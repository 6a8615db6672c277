// The theme picker: its buttons, the mark, the confirmation, the locked
// buttons and their offer, the rewarded video's initialisation.
#include <gtest/gtest.h>

#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;
using tb::test::setting;

// Every theme button is on the screen from frame 60.
constexpr int kAllButtons = 61;

struct Picker : App {
  explicit Picker(const tb::test::Files& files = {}) : App(files) { start("menu_temalar"); }
};

TEST(ThemePicker, TheBackButtonBringsTheFourButtonsInTurnAtTheirPlaces) {
  Picker a;
  struct Due {
    int frame;
    const char* kind;
    double x;
  };
  for (const Due& d : {Due{30, "o_tema_seker", 155}, Due{40, "o_tema_pon", 315}, Due{50, "o_tema_renk", 475},
                       Due{60, "o_tema_kedi", 635}}) {
    SCOPED_TRACE(d.kind);
    a.run_to(d.frame - 1);
    EXPECT_EQ(a.count(d.kind), 0);
    a.run_to(d.frame);
    ASSERT_EQ(a.count(d.kind), 1);
    EXPECT_DOUBLE_EQ(a.one(d.kind).x, d.x);
    EXPECT_DOUBLE_EQ(a.one(d.kind).y, 245);
  }
}

// The title (frame 20) places the mark from `temas` in memory; it shows 50
// frames later and is opaque on the 20th frame of its fade. The flower button's
// reset of `temas` at frame 40 leaves it where it is.
TEST(ThemePicker, TheMarkStandsUnderTheCurrentThemeAndFadesInLate) {
  struct Case {
    double temas;
    bool marked;
    double x;
  };
  for (const Case& c : {Case{1, true, 94}, Case{2, true, 254}, Case{3, true, 414}, Case{4, true, 575},
                        Case{0, false, 0}, Case{5, false, 0}}) {
    SCOPED_TRACE(c.temas);
    App a;
    a.start("menu_temalar");
    tb::app(a.world).temas = c.temas;
    a.run_to(20);
    ASSERT_EQ(a.count("o_sec"), c.marked ? 1 : 0);
    if (!c.marked) continue;
    tb::Object& mark = a.one("o_sec");
    EXPECT_DOUBLE_EQ(mark.x, c.x);
    EXPECT_DOUBLE_EQ(mark.y, 316);
    a.run_to(69);
    EXPECT_DOUBLE_EQ(mark.look.alpha, 0);
    a.run_to(70);
    EXPECT_GT(mark.look.alpha, 0);
    a.run_to(88);
    EXPECT_LT(mark.look.alpha, 1);
    a.run_to(89);
    EXPECT_DOUBLE_EQ(mark.look.alpha, 1);
    EXPECT_DOUBLE_EQ(tb::app(a.world).temas, 0);  // the flower button's reset, in memory only
    EXPECT_FALSE(a.stored("tema.ini"));
    EXPECT_DOUBLE_EQ(mark.x, c.x);
  }
}

// A pick saves at once and runs its confirmation: veil at the press, bird and
// words at 10, hands (with their clap) at 30, all gone at 80.
TEST(ThemePicker, APickSavesAtOnceAndPlaysItsConfirmation) {
  Picker a;
  a.run_to(kAllButtons);
  a.down_on("o_tema_seker");
  a.frames();
  const std::int64_t press = a.world.frame();
  EXPECT_EQ(a.stored("tema.ini"), 1);
  EXPECT_EQ(a.frame_of("save tema.ini 1"), press);
  ASSERT_EQ(a.count("o_tema_karalik"), 1);
  EXPECT_DOUBLE_EQ(a.one("o_sec").x, 94);
  a.up();
  struct At {
    int after;
    int veil, bird, words, hands;
  };
  for (const At& t : {At{9, 1, 0, 0, 0}, At{10, 1, 1, 1, 0}, At{29, 1, 1, 1, 0}, At{30, 1, 1, 1, 1},
                      At{79, 1, 1, 1, 1}, At{80, 0, 0, 0, 0}}) {
    SCOPED_TRACE(t.after);
    a.run_to(press + t.after);
    EXPECT_EQ(a.count("o_tema_karalik"), t.veil);
    EXPECT_EQ(a.count("o_tema_kus"), t.bird);
    EXPECT_EQ(a.count("o_tema_tebrik"), t.words);
    EXPECT_EQ(a.count("o_tema_eller"), t.hands);
  }
  EXPECT_EQ(a.frame_of("play cikses 0 0"), press + 30);
}

// With a save folder that takes no file, the pick still holds on the play
// screen, whose loaders read the theme file again, for the rest of the run.
TEST(ThemePicker, APickThatCannotBeSavedStillDressesThePlayScreen) {
  Picker a;
  a.storage.fail_writes = true;
  a.run_to(kAllButtons);
  a.down_on("o_tema_seker");
  a.frames();
  a.up();
  EXPECT_TRUE(a.frame_of("save tema.ini 1 failed").has_value());
  a.start("arkaplan");
  a.frames(2);
  EXPECT_DOUBLE_EQ(tb::app(a.world).temas, 1);
  EXPECT_EQ(a.picture("o_starting"), "starting");  // the candy theme's start button
  EXPECT_FALSE(a.stored("tema.ini").has_value());
}

TEST(ThemePicker, ASecondPickFortyFramesLaterReplacesTheFirstConfirmation) {
  Picker a;
  a.run_to(kAllButtons);
  a.tap("o_tema_seker");
  const std::int64_t first = a.world.frame() - 1;
  a.run_to(first + 39);
  const std::uint64_t first_bird = a.one("o_tema_kus").id;
  a.down_on("o_tema_pon");
  a.frames();
  EXPECT_EQ(a.stored("tema.ini"), 2);
  EXPECT_DOUBLE_EQ(tb::app(a.world).temas, 2);
  EXPECT_EQ(a.count("o_tema_karalik"), 1);
  EXPECT_EQ(a.count("o_tema_kus"), 0) << "the first bird goes with its confirmation";
  EXPECT_EQ(a.count("o_tema_eller"), 0);
  EXPECT_EQ(a.count("o_sec"), 1);
  EXPECT_DOUBLE_EQ(a.one("o_sec").x, 254);
  a.up();
  const std::int64_t second = first + 40;
  a.run_to(second + 10);
  ASSERT_EQ(a.count("o_tema_kus"), 1);
  EXPECT_NE(a.one("o_tema_kus").id, first_bird);
  a.run_to(first + 80);  // when the first hands would have cleared everything
  EXPECT_EQ(a.count("o_tema_karalik"), 1);
  a.run_to(second + 80);
  EXPECT_EQ(a.count("o_tema_karalik"), 0);
}

// The veil's own picture is see-through (tests/art/veils_test.cpp), so at full
// alpha it dims the buttons behind it and leaves them in sight.
TEST(ThemePicker, TheVeilIsOpaqueFromItsFifthFrameBetweenTheButtonsAndTheBird) {
  Picker a;
  a.run_to(kAllButtons);
  a.down_on("o_tema_pon");
  a.frames();
  a.up();
  a.frames(2);
  EXPECT_LT(a.one("o_tema_karalik").look.alpha, 1);
  a.frames(3);
  const tb::Object& veil = a.one("o_tema_karalik");
  EXPECT_GE(veil.look.alpha, 1);
  a.frames(5);
  EXPECT_GT(veil.look.depth, a.one("o_tema_kus").look.depth);
  EXPECT_LT(veil.look.depth, a.one("o_tema_pon").look.depth);
}

TEST(ThemePicker, ALockedButtonPressedTwiceWithin65FramesBringsOneAcceptButton) {
  Picker a;
  a.run_to(kAllButtons);
  a.tap("o_tema_renk");
  const std::int64_t first = a.world.frame() - 1;
  EXPECT_EQ(a.count("o_kus_bantli"), 1);
  for (const char* asleep : {"o_tema_seker", "o_tema_pon", "o_tema_kedi"}) EXPECT_EQ(a.count(asleep), 0) << asleep;
  EXPECT_EQ(a.count("o_tema_renk"), 1) << "the pressed button stays active";
  a.run_to(first + 30);
  a.tap("o_tema_renk");
  const std::int64_t second = a.world.frame() - 1;
  EXPECT_EQ(a.count("o_kus_bantli"), 1);
  a.run_to(first + 70);
  EXPECT_EQ(a.count("o_mavi_evet_balon"), 0);
  a.run_to(second + 65);
  EXPECT_EQ(a.count("o_mavi_evet_balon"), 1);
  a.frames(20);
  EXPECT_EQ(a.count("o_mavi_evet_balon"), 1);
  EXPECT_FALSE(a.stored("tema.ini"));
}

TEST(ThemePicker, AcceptingTheBalloonOfferUnlocksItsButtonAndBringsTheOthersBack) {
  Picker a;
  tb::app(a.world).temas = 1;
  a.run_to(kAllButtons);
  a.tap("o_tema_renk");
  EXPECT_FALSE(a.world.first("o_sec")) << "the mark sleeps while the offer is open";
  a.frames(70);
  a.down_on("o_mavi_evet_balon");
  a.frames();
  EXPECT_EQ(a.stored("balloon.ini"), 1);
  ASSERT_EQ(a.count("o_ac_resimi"), 1);
  EXPECT_DOUBLE_EQ(a.one("o_ac_resimi").x, 485);
  EXPECT_DOUBLE_EQ(a.one("o_ac_resimi").y, 240);
  for (const char* awake : {"o_tema_seker", "o_tema_pon", "o_tema_kedi", "o_sec"}) EXPECT_EQ(a.count(awake), 1) << awake;
  a.up();
  a.frames();
  EXPECT_EQ(a.count("o_tema_renk"), 0);
  EXPECT_EQ(a.count("o_tema_renk_k"), 1);
  a.frames(120);
  EXPECT_EQ(a.count("o_ac_resimi"), 0);
  a.tap("o_tema_renk_k");
  EXPECT_EQ(a.stored("tema.ini"), 3);
}

TEST(ThemePicker, AnUnlockedThemeShowsItsAvailableButtonFromItsFirstFrame) {
  struct Case {
    const char* file;
    const char* locked;
    const char* unlocked;
    int at;
    const char* picture;
    double theme;
  };
  for (const Case& c : {Case{"balloon.ini", "o_tema_renk", "o_tema_renk_k", 50, "tema_renk", 3},
                        Case{"gum.ini", "o_tema_kedi", "o_tema_kedi_k", 60, "tema_kedi", 4}}) {
    SCOPED_TRACE(c.file);
    Picker a({{c.file, setting(1)}});
    a.run_to(c.at);
    EXPECT_EQ(a.count(c.locked), 0);
    ASSERT_EQ(a.count(c.unlocked), 1);
    EXPECT_EQ(a.picture(c.unlocked), c.picture);
    a.run_to(kAllButtons);
    a.tap(c.unlocked);
    EXPECT_EQ(a.stored("tema.ini"), c.theme);
    EXPECT_EQ(a.count("o_kus_bantli"), 0);
  }
}

TEST(ThemePicker, OnlyAndroidInitialisesTheRewardedVideo) {
  struct Case {
    const char* os;
    bool initialised;
  };
  for (const Case& c : {Case{"android", true}, Case{"Android", true}, Case{"linux", false}, Case{"ios", false},
                        Case{"windows", false}}) {
    SCOPED_TRACE(c.os);
    App a;
    a.device.os = c.os;
    a.start("menu_temalar");
    a.frames(2);
    EXPECT_EQ(a.lines({"ad rewarded_init"}).size(), c.initialised ? 1u : 0u);
  }
}

}  // namespace
