// Elements coming on: pop-in, the fade-in variants and delayed appearance,
// counted in updates.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "app/features.hpp"
#include "engine/number.hpp"
#include "tests/ui/stage.hpp"
#include "ui/behaviours.hpp"

namespace {

using tb::Kind;
using tb::Object;
using tb::World;
using tb::test::Stage;
namespace ui = tb::ui;

// ---------------------------------------------------------------- pop-in

struct PopCase {
  double step;
  int exact_on;  // first update with scale exactly 1
};

void PrintTo(const PopCase& c, std::ostream* os) { *os << "step " << c.step; }

class PopIn : public ::testing::TestWithParam<PopCase> {};

TEST_P(PopIn, GrowsByTheStepThenIsExactlyOne) {
  const PopCase c = GetParam();
  Stage s;
  ui::pop_in(s.kind("e"), c.step);
  Object& o = s.place("e");
  EXPECT_EQ(o.look.scale_x, 0);
  s.run(c.exact_on + 5, [&](int n) {
    SCOPED_TRACE("update " + std::to_string(n));
    EXPECT_EQ(o.look.scale_x, o.look.scale_y);
    if (n < c.exact_on) {
      EXPECT_NEAR(o.look.scale_x, c.step * n, 1e-9);
      EXPECT_TRUE(tb::below(o.look.scale_x, 0.99));
    } else {
      EXPECT_EQ(o.look.scale_x, 1.0);  // exactly, not within tolerance
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Steps, PopIn,
                         ::testing::Values(PopCase{0.1, 10}, PopCase{0.09, 11}, PopCase{0.06, 17}));

// Every element of the folders' tables that pops in does so on one of the
// three update counts in use.
TEST(PopIn, EveryElementOfTheTablesIsExactlyOneOnItsUpdate) {
  std::set<std::string_view> names;
  for (const ui::Animations* table : tb::animation_tables()) {
    for (const auto& row : table->pop_ins()) {
      SCOPED_TRACE(std::string(row.element));
      EXPECT_TRUE(names.insert(row.element).second);  // listed once
      Stage s;
      table->attach(s.world, s.kind(std::string(row.element)));
      Object& o = s.place(std::string(row.element));
      int exact_on = 0;
      s.run(20, [&](int n) {
        if (exact_on == 0 && o.look.scale_x == 1.0) exact_on = n;
      });
      const int expected = row.step == 0.06 ? 17 : row.step == 0.09 ? 11 : row.step == 0.1 ? 10 : -1;
      EXPECT_EQ(exact_on, expected) << row.step;
      EXPECT_EQ(table->pop_in_step(row.element), row.step);
    }
  }
  EXPECT_FALSE(names.empty());
  // Appears at full size at once.
  for (const ui::Animations* table : tb::animation_tables())
    EXPECT_FALSE(table->pop_in_step("o_pembe_buton_sesler5"));
}

// A press reaches a growing element once its current size covers the point;
// at scale 0 it has no area at all.
TEST(PopIn, APressHitsOnlyWhatTheCurrentSizeCovers) {
  struct PressCase {
    double dx;          // from the centre; the picture is 100 wide
    int press_frame;    // the press sees the scale of the update before it
    bool hit;
  };
  const PressCase cases[] = {
      {0, 1, false},   // scale 0: not even the centre
      {0, 2, true},    // scale 0.1 covers the centre
      {32, 7, false},  // scale 0.6: half width 30
      {32, 8, true},   // scale 0.7: half width 35
      {49, 10, false}, // scale 0.9: half width 45
      {49, 11, true},  // scale 1
      {55, 30, false}, // outside the full picture
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("dx " + std::to_string(c.dx) + " frame " + std::to_string(c.press_frame));
    Stage s;
    Kind& k = s.kind("e");
    ui::pop_in(k, 0.1);
    int hits = 0;
    k.press = [&hits](World&, Object&) { ++hits; };
    s.place("e");
    s.frames(c.press_frame - 1);
    s.world.input().pointer_down(0, 400 + c.dx, 240);
    s.frames(1);
    EXPECT_EQ(hits, c.hit ? 1 : 0);
  }
}

// ---------------------------------------------------------------- fade-ins

struct FadeCase {
  const char* element;
  std::function<void(Kind&)> attach;
  int zero_until;    // alpha is exactly 0 through this update
  int opaque_from;   // drawn opaque from this update on
  int exact_from;    // alpha exactly 1 from this update on (0: never pinned)
  int frames;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.element; }

class FadeIn : public ::testing::TestWithParam<FadeCase> {};

TEST_P(FadeIn, TurnsOpaqueOnItsUpdate) {
  const FadeCase& c = GetParam();
  Stage s;
  c.attach(s.kind("e"));
  Object& o = s.place("e");
  EXPECT_EQ(o.look.alpha, 0);
  EXPECT_FALSE(s.drawn());
  s.run(c.frames, [&](int n) {
    SCOPED_TRACE("update " + std::to_string(n));
    double a = o.look.alpha;
    if (n <= c.zero_until) {
      EXPECT_EQ(a, 0);
    }
    if (n < c.opaque_from) {
      EXPECT_TRUE(tb::below(a, 1)) << a;
    } else {
      EXPECT_TRUE(tb::at_least(a, 1)) << a;
    }
    if (c.exact_from > 0 && n >= c.exact_from) {
      EXPECT_EQ(a, 1.0);
    }
  });
  if (c.exact_from == 0) {
    EXPECT_TRUE(tb::above(o.look.alpha, 1.5));  // open-ended: grows on
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, FadeIn,
    ::testing::Values(
        FadeCase{"o_beyaz_isik", [](Kind& k) { ui::open_fade_in(k, 0.1); }, 0, 10, 0, 30},
        FadeCase{"o_nota_uc", [](Kind& k) { ui::open_fade_in(k, 0.02); }, 0, 50, 0, 100},
        FadeCase{"menu_baslik", [](Kind& k) { ui::held_fade_in(k, {.step = 0.1, .hold = 50}); },
                 0, 10, 50, 70},
        FadeCase{"o_sapka", [](Kind& k) { ui::held_fade_in(k, {.step = 0.2, .hold = 50}); },
                 0, 5, 50, 70},
        FadeCase{"o_tema_karalik",
                 [](Kind& k) { ui::held_fade_in(k, {.step = 0.2, .hold = 10}); }, 0, 5, 10, 30},
        FadeCase{"o_nas",
                 [](Kind& k) {
                   ui::held_fade_in(k, {.step = 0.1, .hold = 15, .timer_sets_alpha = true});
                 },
                 0, 10, 15, 40},
        FadeCase{"ses_geri", [](Kind& k) { ui::snapping_fade_in(k, 0.1, 0.9, ui::Reach::above); },
                 0, 10, 10, 30},
        FadeCase{"o_devam",
                 [](Kind& k) { ui::snapping_fade_in(k, 0.1, 0.99, ui::Reach::at_least); }, 0, 10,
                 10, 30},
        FadeCase{"o_sec",
                 [](Kind& k) {
                   ui::delayed_fade_in(k, {.step = 0.05, .start_after = 50, .cap_at_one = true});
                 },
                 49, 69, 70, 100},  // opaque on the 20th update from the start at 50,
                                    // capped once the next step passes 1
        FadeCase{"o_beyaz_isik4",
                 [](Kind& k) { ui::delayed_fade_in(k, {.step = 0.1, .start_after = 100}); }, 99,
                 109, 0, 130}),
    [](const auto& info) { return std::string(info.param.element); });

// A held fade-in with step 0.1 is opaque long before its hold time, and its
// alpha goes on growing (invisibly) until the hold pins it.
TEST(FadeIn, HeldAlphaGrowsPastOneUntilTheHold) {
  Stage s;
  ui::held_fade_in(s.kind("e"), {.step = 0.1, .hold = 50});
  Object& o = s.place("e");
  s.frames(49);
  EXPECT_NEAR(o.look.alpha, 4.9, 1e-9);
  EXPECT_EQ(s.world.draw_list().items.at(0).alpha, 1.0);
  s.frames(1);
  EXPECT_EQ(o.look.alpha, 1.0);
}

// The plain held fade-in pins alpha at 1 in every update after the hold; the
// o_nas form sets it once in its timer and leaves it alone afterwards.
TEST(FadeIn, OnlyThePlainHeldFormKeepsPinningAlpha) {
  for (bool timer_sets : {false, true}) {
    SCOPED_TRACE(timer_sets ? "timer sets alpha" : "update pins alpha");
    Stage s;
    ui::held_fade_in(s.kind("e"), {.step = 0.1, .hold = 15, .timer_sets_alpha = timer_sets});
    Object& o = s.place("e");
    s.frames(14);
    EXPECT_NEAR(o.look.alpha, 1.4, 1e-9);
    s.frames(1);
    EXPECT_EQ(o.look.alpha, 1.0);
    o.look.alpha = 0.5;  // some other handler dims it
    s.frames(1);
    EXPECT_EQ(o.look.alpha, timer_sets ? 0.5 : 1.0);
  }
}

TEST(FadeIn, SteppedSetsItsValuesAtItsFrames) {
  Stage s;
  ui::stepped_fade_in(s.kind("sayi_isik"),
                      {{2, 0.2}, {4, 0.4}, {6, 0.6}, {8, 0.8}, {10, 0.9}, {12, 1}});
  Object& o = s.place("sayi_isik");
  const double expected[] = {0, 0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8, 0.8, 0.9, 0.9, 1, 1, 1, 1, 1};
  for (int f = 0; f <= 16; ++f) {
    if (f > 0) s.frames(1);
    EXPECT_EQ(o.look.alpha, expected[f]) << "frame " << f;
  }
}

// ---------------------------------------------------------------- delayed appearance

TEST(DelayedAppearance, InvisibleButPressableForFifteenFramesThenOpaque) {
  Stage s;
  Kind& k = s.kind("dore_kapali");
  ui::delayed_appearance(k);
  int presses = 0;
  k.press = [&presses](World&, Object&) { ++presses; };
  Object& o = s.place("dore_kapali");
  s.world.input().pointer_down(0, 400, 240);
  s.run(20, [&](int n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    EXPECT_EQ(o.look.alpha, n < 15 ? 0.0 : 1.0);
    EXPECT_EQ(s.drawn(), n >= 15);
  });
  EXPECT_EQ(presses, 1);  // pressed in frame 1, while invisible
}

// A toggle that becomes its partner with the creation action starts the
// partner's own invisible frames.
TEST(DelayedAppearance, APartnerSwappedInWithCreationStartsItsOwnDelay) {
  Stage s;
  ui::delayed_appearance(s.kind("dore_kapali"));
  ui::delayed_appearance(s.kind("dore_acik"));
  Object& o = s.place("dore_kapali");
  s.frames(20);
  ASSERT_EQ(o.look.alpha, 1.0);
  s.world.replace(o, "dore_acik", true);
  EXPECT_EQ(o.look.alpha, 0.0);
  s.frames(14);
  EXPECT_EQ(o.look.alpha, 0.0);
  s.frames(1);
  EXPECT_EQ(o.look.alpha, 1.0);
}

// ---------------------------------------------------------------- kind swaps and pauses

// The locked theme buttons turn into their unlocked kind during the pop-in:
// without the creation action the pop-in goes on, with it it starts over.
TEST(PopIn, ASwapMidwayContinuesWithoutCreationAndRestartsWithIt) {
  struct SwapCase {
    bool run_create;
    int exact_on;
  };
  for (const SwapCase c : {SwapCase{false, 10}, SwapCase{true, 14}}) {
    SCOPED_TRACE(c.run_create ? "with creation" : "without creation");
    Stage s;
    ui::pop_in(s.kind("o_tema_renk"), 0.1);
    ui::pop_in(s.kind("o_tema_renk_k", "strip"), 0.1);
    Object& o = s.place("o_tema_renk");
    s.frames(4);
    s.world.replace(o, "o_tema_renk_k", c.run_create);
    int first_exact = 0;
    s.run(30, [&](int) {
      if (first_exact == 0 && o.look.scale_x == 1.0) first_exact = static_cast<int>(s.world.frame());
    });
    EXPECT_EQ(first_exact, c.exact_on);
    EXPECT_EQ(o.look.sprite->name, "strip");
  }
}

}  // namespace
