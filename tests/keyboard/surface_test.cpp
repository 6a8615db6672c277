// The keyboard surface: regions, flashes, highlights, black keys and the label.
#include <gtest/gtest.h>

#include <set>

#include "engine/number.hpp"
#include "keyboard/keys.hpp"
#include "keyboard_fixture.hpp"

namespace {

using tb::test::PlayScreen;
namespace kb = tb::keyboard;

struct Surface : ::testing::Test {
  PlayScreen screen;
  // The surface alone: the touch keys standing on it draw over its keys.
  void SetUp() override {
    // Entering comes first, since the touch keys to deactivate stand in the room being entered.
    screen.enter();
    for (const auto& key : kb::kTouchKeys) screen.world.deactivate_every(key.kind);
  }
  // Gives the key codes that a touch at this point holds down. A point outside the regions gives
  // an empty set.
  std::set<int> held_after_touch(double x, double y) {
    screen.world.input().pointer_down(0, x, y);
    screen.frames();
    // Copied while the finger is still down; after the release below the codes are gone, and the
    // next point starts clean.
    std::set<int> held = screen.world.input().keys_held();
    screen.world.input().pointer_up(0);
    screen.frames();
    return held;
  }
};

// Probes the edges of the regions: the corner (50, 333) already belongs to Do#, and at x 729 the
// white key answers from y 410. A point in a gap gives no code instead of the nearest key's.
TEST_F(Surface, TouchPointsGiveTheirKeyCodes) {
  struct Case {
    double x, y;
    std::set<int> codes;
  } cases[] = {
      {100, 420, {37}},  {120, 380, {113}}, {160, 360, {}},    // above low Mi, right of Re#
      {10, 479, {96}},   {729, 410, {103}}, {740, 350, {120}},  // high Sol# reaches past the last white key
      {756, 350, {}},    {69, 409, {}},     {50, 333, {112}},   // two pixels between black and white regions
      {780, 450, {}},    {640, 200, {}},                        // no high La region; none above the keyboard
  };
  for (const auto& c : cases) EXPECT_EQ(held_after_touch(c.x, c.y), c.codes) << c.x << ", " << c.y;
}

// Runs once with the key and once with a finger, and both must leave the same pictures and the
// same highlight.
TEST_F(Surface, KeypadZeroFlashesAndHighlightsLikeATouchOnLowDo) {
  for (bool physical : {true, false}) {
    if (physical)
      screen.world.input().key_down(96);
    else
      screen.world.input().pointer_down(0, 20, 440);
    screen.frames();
    auto at_do = screen.drawn_at(10, 343);
    // Ends the test if fewer than three items are there, since the next check reads the first
    // three.
    ASSERT_GE(at_do.size(), 3u);
    // Only the first three are compared, because the highlight is created at the same place and
    // may be drawn after them.
    EXPECT_EQ(std::vector<std::string>(at_do.begin(), at_do.begin() + 3),
              (std::vector<std::string>{"bolsuk", "lee", "le_kara"}))
        << physical;
    EXPECT_EQ(screen.drawn("le_kara"), 1);
    ASSERT_EQ(screen.world.count("o_le_kara"), 1) << physical;
    EXPECT_EQ(screen.one("o_le_kara").x, 10);
    EXPECT_EQ(screen.one("o_le_kara").y, 343);
    screen.frames();
    EXPECT_EQ(screen.drawn("le_kara"), 0) << "the flash lasts one frame";
    // A highlight outlives the flash by many frames, so it is removed by hand; otherwise the
    // second round would count two.
    screen.world.remove_every("o_le_kara");
    // Both releases are sent in either round, so the loop needs no second branch on how the key
    // was pressed.
    screen.world.input().key_up(96);
    screen.world.input().pointer_up(0);
    screen.frames();
  }
}

// The lists are compared whole, so a flash or highlight left at a resting key would fail. High La
// has no place among the twelve.
TEST_F(Surface, TheSurfaceDrawsTwelveWhiteKeysOverTheirBackings) {
  screen.frames();
  EXPECT_EQ(screen.drawn("bolsuk"), 12);
  EXPECT_EQ(screen.drawn("siyah_tus"), 9);
  for (const auto& key : kb::kWhiteKeys)
    EXPECT_EQ(screen.drawn_at(key.left, kb::kWhiteImageTop), (std::vector<std::string>{"bolsuk", "lee"}));
}

// The players do sound code 104, so a highlight or flash for it would have no key to sit on.
TEST_F(Surface, HighLaCodeHasNoKeyOnTheSurface) {
  screen.world.input().key_down(104);
  screen.frames();
  EXPECT_EQ(screen.world.count("o_le_kara") + screen.world.count("o_le_siyah"), 0);
  EXPECT_EQ(screen.drawn("le_kara"), 0);
}

// One key is pressed by code and one by a finger with pointer number 3. Index 2 is the place right
// above the backing and the white key.
TEST_F(Surface, TwoWhiteKeysInOneFrameEachFlashAndGlow) {
  screen.world.input().key_down(37);
  screen.world.input().pointer_down(3, 690, 450);
  screen.frames();
  EXPECT_EQ(screen.drawn("le_kara"), 2);
  EXPECT_EQ(screen.drawn_at(70, 343)[2], "le_kara");
  EXPECT_EQ(screen.drawn_at(670, 343)[2], "le_kara");
  EXPECT_EQ(screen.world.count("o_le_kara"), 2);
}

TEST_F(Surface, BlackKeyFlashesUnderTheWhiteKeysAndLooksPressedWhileHeld) {
  screen.world.input().key_down(114);  // F3, Fa#
  screen.frames();
  // A copy, so the lookups below keep describing this frame after later frames have run.
  auto items = screen.world.draw_list().items;
  // Gives the drawing order of the named picture at an exact position, or -1 if it is not there.
  auto order_of = [&](const std::string& name, double x, double y) {
    for (const auto& i : items)
      if (i.sprite->name == name && i.x == x && i.y == y) return static_cast<long>(i.order);
    return -1L;
  };
  const long flash = order_of("bolsuk", 230, 333);
  // Needed before the comparison: a missing flash gives -1, which is less than any real order and
  // would pass as lying under the white key.
  ASSERT_GE(flash, 0);
  EXPECT_LT(flash, order_of("lee", 190, 343));
  EXPECT_EQ(screen.drawn("siyah_tus_kara"), 1);
  ASSERT_EQ(screen.world.count("o_le_siyah"), 1);
  // The highlight sits 3 right of and 10 below the key's corner at (230, 333).
  EXPECT_EQ(screen.one("o_le_siyah").x, 233);
  EXPECT_EQ(screen.one("o_le_siyah").y, 343);
  screen.frames(5);
  // The flash follows the press and the pressed look follows the held state, so five frames later
  // the first is gone and the second remains.
  EXPECT_EQ(screen.drawn_at(230, 333).size(), 1u) << "only the black key, no flash";
  EXPECT_EQ(screen.drawn("siyah_tus_kara"), 1);
  screen.world.input().key_up(114);
  screen.frames();
  EXPECT_EQ(screen.drawn("siyah_tus_kara"), 0);
  EXPECT_EQ(screen.world.count("o_le_siyah"), 1) << "one highlight for a held key";
}

// White loses 0.1 of its alpha per frame from its first update: 0.9 at age 1, 0.1 at 9, 0 at 10.
// Black stays at 1 through age 9, then fades the same way to 0 at 19. Both objects leave at age
// 100. The frame counts below add up to these ages, so changing one shifts every later check.
TEST_F(Surface, HighlightsFadeAndLeaveOnTime) {
  screen.world.input().key_down(96);
  screen.world.input().key_down(112);
  screen.frames();  // created in this frame: their first update is the next one
  screen.world.input().key_up(96);
  screen.world.input().key_up(112);
  // The references are good while the objects live; after age 99 the test goes by counts alone.
  tb::Object& white = screen.one("o_le_kara");
  tb::Object& black = screen.one("o_le_siyah");
  EXPECT_EQ(white.look.alpha, 1);
  screen.frames();
  EXPECT_NEAR(white.look.alpha, 0.9, 1e-9);
  EXPECT_EQ(white.look.depth, -301);
  EXPECT_LT(black.look.depth, -8e15) << "above everything from its first update";
  screen.frames(8);  // 9 frames old
  EXPECT_FALSE(tb::same(white.look.alpha, 0));
  EXPECT_EQ(black.look.alpha, 1);
  screen.frames();  // 10: the white one is gone from sight, the black one starts fading
  // Compared through tb::same because 0.1 has no exact binary form, so a fade in such steps need
  // not land on exactly 0.
  EXPECT_TRUE(tb::same(white.look.alpha, 0));
  EXPECT_NEAR(black.look.alpha, 0.9, 1e-9);
  screen.frames(8);
  EXPECT_FALSE(tb::same(black.look.alpha, 0));
  screen.frames();  // 19
  EXPECT_TRUE(tb::same(black.look.alpha, 0));
  screen.frames(80);  // 99 frames after creation
  // Long invisible but still in the world, so counts of highlights include faded ones.
  EXPECT_EQ(screen.world.count("o_le_kara"), 1);
  EXPECT_EQ(screen.world.count("o_le_siyah"), 1);
  screen.frames();
  EXPECT_EQ(screen.world.count("o_le_kara"), 0);
  EXPECT_EQ(screen.world.count("o_le_siyah"), 0);
}

// A new press does not reuse or replace the highlight of the last one, which is still fading here.
TEST_F(Surface, PressingAgainAddsASecondHighlight) {
  for (int i = 0; i < 2; ++i) {
    screen.world.input().key_down(98);
    screen.frames();
    screen.world.input().key_up(98);
    screen.frames();
  }
  EXPECT_EQ(screen.world.count("o_le_kara"), 2);
}

// Forty rounds of two frames make 80 frames, short of the 100 a highlight lives, so every one
// created is still there to be inspected. More rounds would lose the earliest. With even,
// independent picks the chance of missing a look is below one in a million.
TEST_F(Surface, HighlightLooksArePickedAtRandomFromThree) {
  std::set<std::string> white, black;
  for (int i = 0; i < 40; ++i) {
    screen.world.input().key_down(99);
    screen.world.input().key_down(117);
    screen.frames();
    screen.world.input().key_up(99);
    screen.world.input().key_up(117);
    screen.frames();
  }
  for (const auto& o : screen.world.objects()) {
    if (screen.world.is(*o, "o_le_kara")) white.insert(o->look.sprite->name);
    if (screen.world.is(*o, "o_le_siyah")) black.insert(o->look.sprite->name);
  }
  // Equality rather than inclusion, so a look from outside the list fails as well.
  EXPECT_EQ(white, (std::set<std::string>(kb::kWhiteGlows.begin(), kb::kWhiteGlows.end())));
  EXPECT_EQ(black, (std::set<std::string>(kb::kBlackGlows.begin(), kb::kBlackGlows.end())));
}

// The 21 regions are the 12 white and 9 black keys. A region left behind would go on giving codes
// in a room without a keyboard, and one registered again on return would make the count exceed 21.
TEST_F(Surface, RegionsLeaveWithTheScreen) {
  EXPECT_EQ(screen.world.input().regions().size(), 21u);
  screen.world.define_room({"bos", {}});
  screen.world.goto_room("bos");
  screen.frames();
  EXPECT_TRUE(screen.world.input().regions().empty());
  screen.world.goto_room("arkaplan");
  screen.frames();
  EXPECT_EQ(screen.world.input().regions().size(), 21u) << "registered afresh, once";
}

// A saved file and the label it must give at the start; the style changes that follow are the same
// in each case.
struct LabelCase {
  const char* file;  // duz.ini as saved, or null for none
  const char* first;
};

class Label : public ::testing::TestWithParam<LabelCase> {};

// The label is followed from the saved style through changes made while the screen runs: 1 gives
// DORE and 0 gives CD.
TEST_P(Label, FollowsTheNamingStyle) {
  std::vector<std::pair<std::string, std::string>> files;
  // A null case leaves duz.ini out altogether, which must give the same label as a saved 0.
  if (GetParam().file) files.emplace_back("duz.ini", GetParam().file);
  PlayScreen screen(files);
  screen.enter();
  screen.frames();
  EXPECT_EQ(screen.picture("nota_duzen"), GetParam().first);
  tb::app(screen.world).notaduz = 1;
  screen.frames();
  EXPECT_EQ(screen.picture("nota_duzen"), "DORE");
  tb::app(screen.world).notaduz = 7;  // no style: left as it is
  screen.frames();
  // The unknown style comes after 1 and not after 0, so a fallback to CD would be caught.
  EXPECT_EQ(screen.picture("nota_duzen"), "DORE");
  tb::app(screen.world).notaduz = 0;
  screen.frames();
  EXPECT_EQ(screen.picture("nota_duzen"), "CD");
}

// The last case is slightly off 1 and still counts as 1, so the saved number must not be compared
// for exact equality.
INSTANTIATE_TEST_SUITE_P(Files, Label,
                         ::testing::Values(LabelCase{"[Score]\nScore2=1\n", "DORE"},
                                           LabelCase{"[Score]\nScore2=0\n", "CD"},
                                           LabelCase{nullptr, "CD"},
                                           LabelCase{"[Score]\nScore2=1.000001\n", "DORE"}));

}  // namespace
