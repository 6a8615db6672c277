// Elements that keep moving: slides, rises, paths, spin-in and growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/number.hpp"
#include "tests/ui/stage.hpp"
#include "ui/behaviours.hpp"

namespace {

using tb::Kind;
using tb::Object;
using tb::test::Stage;
namespace ui = tb::ui;

struct MoveCase {
  const char* element;
  std::function<void(Kind&)> attach;
  int frames;
  double dx, dy;  // from the placed position after `frames` frames
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.element; }

class Movement : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Movement, EndsWhereItsRateTakesIt) {
  const MoveCase& c = GetParam();
  Stage s;
  c.attach(s.kind("e"));
  Object& o = s.place("e", 400, 240);
  s.frames(c.frames);
  ASSERT_EQ(s.world.count("e"), 1);  // never removed while its screen lasts
  EXPECT_NEAR(o.x - 400, c.dx, 1e-9);
  EXPECT_NEAR(o.y - 240, c.dy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, Movement,
    ::testing::Values(
        MoveCase{"o_aust", [](Kind& k) { ui::slide(k, -20, 0); }, 100, -2000, 0},
        MoveCase{"o_aust111", [](Kind& k) { ui::slide(k, 0, 20); }, 7, 0, 140},
        MoveCase{"o_pembesi", [](Kind& k) { ui::slide(k, 0, -0.2); }, 50, 0, -10},
        MoveCase{"o_nota_uc", [](Kind& k) { ui::timed_rise(k, 1, 25); }, 100, 0, -25},
        MoveCase{"o_nota_uc2", [](Kind& k) { ui::timed_rise(k, 2, 40); }, 100, 0, -80},
        MoveCase{"o_nota_uc2 mid-rise", [](Kind& k) { ui::timed_rise(k, 2, 40); }, 10, 0, -20}),
    [](const auto& info) {
      std::string n = info.param.element;
      for (char& ch : n)
        if (ch == ' ' || ch == '-') ch = '_';
      return n;
    });

// A straight path 100 pixels down, laid from wherever the element stands.
void add_down_path(Stage& s) { s.world.paths().add({"asagi_git", {{0, 0}, {0, 100}}}); }

TEST(PathMove, StartsOnItsFrameFromTheElementsPositionAndStops) {
  for (int start : {0, 10, 37}) {
    SCOPED_TRACE("start " + std::to_string(start));
    Stage s;
    add_down_path(s);
    ui::path_move(s.world, s.kind("o_masa"), {.path = "asagi_git", .speeds = {20}, .start_after = static_cast<double>(start)});
    Object& o = s.place("o_masa", 300, 50);
    s.run(start + 10, [&](int n) {
      int moves = n - std::max(start, 1) + 1;  // the path advances in the start frame
      double expected = moves <= 0 ? 0 : std::min(100, 20 * moves);
      EXPECT_NEAR(o.y, 50 + expected, 1e-9) << "frame " << n;
      EXPECT_EQ(o.x, 300);
    });
    EXPECT_FALSE(o.path.running());
  }
}

// The balloons draw a speed from their own set at creation and go round an
// absolute path for good.
TEST(PathMove, RandomSpeedFromTheSetOnAnAbsolutePathThatStartsOver) {
  Stage s(7);
  s.world.paths().add({"balons", {{100, 400}, {100, 0}}});
  ui::path_move(s.world, s.kind("o_balon3"),
                {.path = "balons", .speeds = {0.5, 0.6, 0.7}, .end = tb::PathEnd::restart, .relative = false});
  s.world.define_room({"sky", {{"o_balon3", 0, 0}, {"o_balon3", 0, 0}, {"o_balon3", 0, 0}, {"o_balon3", 0, 0}}});
  s.world.start("sky");
  tb::Random replay(7);
  for (const auto& o : s.world.objects()) {
    double expected = std::vector<double>{0.5, 0.6, 0.7}[static_cast<std::size_t>(replay.below(3))];
    EXPECT_DOUBLE_EQ(o->path.speed, expected);
    EXPECT_EQ(o->x, 100);
    EXPECT_EQ(o->y, 400);
  }
  Object& first = *s.world.objects().front();
  int frames = static_cast<int>(400 / first.path.speed) + 10;  // once round and a little more
  s.frames(frames);
  EXPECT_TRUE(first.path.running());
  EXPECT_NEAR(first.y, 400 - first.path.speed * 10, 1e-6);
}

TEST(SpinIn, TurnsThenHandsOverToTheRestingLogoInPlace) {
  Stage s;
  s.kind("o_asil_log");
  ui::spin_in(s.world, s.kind("o_t_logo"), 6, 30, "o_asil_log");
  Object& o = s.place("o_t_logo", 400, 200);
  s.frames(29);
  EXPECT_NEAR(o.look.rotation, 174, 1e-9);
  s.frames(1);  // the 30th turn reaches 180 as the timer hands over
  EXPECT_EQ(s.world.count("o_t_logo"), 0);
  ASSERT_EQ(s.world.count("o_asil_log"), 1);
  const Object* logo = s.world.first("o_asil_log");
  EXPECT_EQ(logo->x, 400);
  EXPECT_EQ(logo->y, 200);
  EXPECT_EQ(logo->look.rotation, 0);
}

TEST(OpenGrow, GrowsWithoutLimitAndIsRemovedAtItsFrame) {
  Stage s;
  ui::open_grow(s.kind("o_balons"), 0.005, 220);
  Object& o = s.place("o_balons");
  EXPECT_EQ(o.look.scale_x, 0);
  s.frames(219);
  EXPECT_NEAR(o.look.scale_x, 1.095, 1e-9);
  EXPECT_EQ(o.look.scale_y, o.look.scale_x);
  s.frames(1);
  EXPECT_EQ(s.world.count("o_balons"), 0);  // removed after its 220th growth, at 1.1
}

}  // namespace
