// Elements going off: fade-outs and grow-and-fade exits are removed by frame
// count, not when they turn invisible.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/number.hpp"
#include "tests/ui/stage.hpp"
#include "ui/behaviours.hpp"

namespace {

using tb::Kind;
using tb::test::Stage;
namespace ui = tb::ui;

// One exit and the frames it must hit. Hiding and removal are separate columns because an element
// stays in the world, undrawn, until its timer fires: o_karalik is invisible from frame 10 but
// goes on 300.
struct ExitCase {
  const char* element;
  std::function<void(Kind&)> attach;
  int starts_on;       // first update that changes the element
  int invisible_from;  // first frame it is not drawn
  int removed_on;      // frame whose timers remove it
  double scale_step;   // growth per update from the start (0: none)
};

// GoogleTest finds this by argument-dependent lookup and names the element in a failure; otherwise
// it would dump the case as raw bytes.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.element; }

class Exit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(Exit, FadesFromItsStartAndIsRemovedOnItsFrame) {
  const ExitCase& c = GetParam();
  Stage s;
  c.attach(s.kind("e"));
  tb::Object& o = s.place("e");
  const double start_scale = o.look.scale_x;
  // Zero means not seen yet, as frames count from 1. The run goes 10 frames past the expected
  // removal, so one that comes a little late is reported with its real frame instead of 0.
  int gone_on = 0, hidden_on = 0;
  s.run(c.removed_on + 10, [&](int n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    // This comes first and returns, so o is not read once its object has left the world. It also
    // means hidden_on stays 0 for an element removed while still drawn.
    if (s.world.count("e") == 0) {
      if (gone_on == 0) gone_on = n;
      return;
    }
    if (!s.drawn() && hidden_on == 0) hidden_on = n;
    if (n < c.starts_on) {
      EXPECT_EQ(o.look.alpha, 1.0);
      EXPECT_EQ(o.look.scale_x, start_scale);
    } else {
      // The starting update already grows the element, hence the + 1: o_kopek starts on 140, so on
      // 149 it has taken ten steps and is 1.0 above its starting scale.
      EXPECT_NEAR(o.look.scale_x, start_scale + c.scale_step * (n - c.starts_on + 1), 1e-9);
      EXPECT_EQ(o.look.scale_y, o.look.scale_x);
    }
  });
  EXPECT_EQ(hidden_on, c.invisible_from);
  EXPECT_EQ(gone_on, c.removed_on);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Exit,
    ::testing::Values(
        ExitCase{"o_karalik", [](Kind& k) { ui::fade_out(k, {.step = 0.1, .remove_after = 300}); },
                 1, 10, 300, 0},
        ExitCase{"o_le_kara", [](Kind& k) { ui::fade_out(k, {.step = 0.1, .remove_after = 100}); },
                 1, 10, 100, 0},
        ExitCase{"o_le_siyah",
                 [](Kind& k) {
                   // Ten steps of 0.1 fall on updates 10 to 19. The removal time counts from
                   // creation, so it stays at 100 despite the later start.
                   ui::fade_out(k, {.step = 0.1, .start_after = 10, .remove_after = 100});
                 },
                 10, 19, 100, 0},
        ExitCase{"o_halka_kaybol",
                 [](Kind& k) {
                   // Here the removal time counts from the start of the exit, 1 + 200 = 201, and
                   // 25 steps of 0.04 use up the alpha.
                   ui::grow_and_fade_exit(
                       k, {.start_after = 1, .scale_step = 0.1, .alpha_step = 0.04, .remove_after = 200});
                 },
                 1, 25, 201, 0.1},
        ExitCase{"o_kopek",
                 [](Kind& k) {
                   ui::grow_and_fade_exit(
                       k, {.start_after = 140, .scale_step = 0.1, .alpha_step = 0.1, .remove_after = 200});
                 },
                 140, 149, 340, 0.1},
        ExitCase{"o_kedi",
                 [](Kind& k) {
                   ui::grow_and_fade_exit(
                       k, {.start_after = 100, .scale_step = 0.1, .alpha_step = 0.1, .remove_after = 200});
                 },
                 100, 109, 300, 0.1},
        ExitCase{"o_dogru_bildin",
                 [](Kind& k) {
                   // Counting from creation removes it on 240, not 40 + 240 = 280. After 33 steps
                   // of 0.03 alpha is still 0.01, so the 34th, on update 73, hides it.
                   ui::grow_and_fade_exit(k, {.start_after = 40,
                                              .scale_step = 0.1,
                                              .alpha_step = 0.03,
                                              .remove_after = 240,
                                              .removal_from = ui::CountFrom::creation});
                 },
                 40, 73, 240, 0.1},
        ExitCase{"puf",
                 [](Kind& k) {
                   // With no start_after the exit still begins on update 1, but removal falls on
                   // 200, a frame earlier than with start_after = 1.
                   ui::grow_and_fade_exit(k, {.scale_step = 0.06,
                                              .alpha_step = 0.05,
                                              .remove_after = 200,
                                              .start_scale = 1.0});
                 },
                 1, 20, 200, 0.06},
        ExitCase{"o_asma_haraket",
                 [](Kind& k) {
                   ui::grow_and_fade_exit(k, {.start_after = 20,
                                              .scale_step = 0.06,
                                              .alpha_step = 0.01,
                                              .remove_after = 150,
                                              .removal_from = ui::CountFrom::creation});
                 },
                 20, 119, 150, 0.06}),
    [](const auto& info) { return std::string(info.param.element); });

// A veil that fades in and goes by a removal timer of its own.
TEST(RemoveAfter, CombinesWithAFadeInAndRemovesOnItsFrame) {
  Stage s;
  Kind& k = s.kind("o_karalik2");
  ui::open_fade_in(k, 0.1);
  ui::remove_after(k, 300);
  s.place("o_karalik2");
  s.frames(299);
  ASSERT_EQ(s.world.count("o_karalik2"), 1);
  EXPECT_TRUE(s.drawn());
  s.frames(1);
  EXPECT_EQ(s.world.count("o_karalik2"), 0);
}

// A hidden animal that turns into the answer kind keeps its alpha of 0 and
// fades on from there, with no creation action and no removal.
TEST(FadeOut, AKindSwappedInWithoutCreationFadesFromItsCurrentAlpha) {
  Stage s;
  s.kind("hidden");
  ui::fade_out(s.kind("o_dogru"), {.step = 0.01});
  tb::Object& o = s.place("hidden");
  o.look.alpha = 0;
  s.frames(3);
  // The swap changes the kind of the same object, so o stays usable and its alpha of 0 carries
  // over.
  s.world.replace(o, "o_dogru", false);
  s.frames(500);
  EXPECT_EQ(s.world.count("o_dogru"), 1);
  // Alpha is not clamped at 0: 500 steps of 0.01 take it down to -5.
  EXPECT_NEAR(o.look.alpha, -5.0, 1e-9);
  EXPECT_FALSE(s.drawn());
}

}  // namespace
