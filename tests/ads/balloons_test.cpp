// The balloon theme's decoration on the play screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "play/dressing.hpp"
#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;
using tb::test::setting;

const char* const kBalloons[] = {"o_balon1", "o_balon2", "o_balon3", "o_balon4"};

// Starts the play screen while it is being built, so the stored theme has to be passed in `files`;
// a theme set afterwards comes too late for the launch.
struct Play : App {
  explicit Play(const tb::test::Files& files, std::uint64_t seed = 1) : App(files, seed) { start("arkaplan"); }
  int balloons() const {
    int n = 0;
    for (const char* k : kBalloons) n += count(k);
    return n;
  }
  // Listed in the world's object order, so two runs can be compared entry by entry.
  std::vector<double> speeds() {
    std::vector<double> out;
    for (const auto& o : world.objects())
      if (!o->removed && world.kind_of(*o).name.rfind("o_balon", 0) == 0) out.push_back(o->path.speed);
    return out;
  }
};

// With no tema.ini the theme loads as 0. The 3.5 case shows that a stored value is not cut down to
// 3. For theme 3 the expected counts follow the order of kBalloons: 2 + 2 + 1 + 1 = 6.
TEST(Balloons, OnlyTheBalloonThemeLaunchesThem) {
  struct Case {
    const char* stored;  // tema.ini, "" for none
    int balloons;
  };
  for (const Case& c : {Case{"", 0}, Case{"1", 0}, Case{"2", 0}, Case{"3", 6}, Case{"4", 0}, Case{"3.5", 0}}) {
    SCOPED_TRACE(c.stored);
    tb::test::Files files;
    if (*c.stored) files.push_back({"tema.ini", setting(std::stod(c.stored))});
    Play a(files);
    a.frames();
    EXPECT_EQ(a.balloons(), c.balloons);
    if (c.balloons == 0) continue;
    const int expected[] = {2, 2, 1, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.count(kBalloons[i]), expected[i]) << kBalloons[i];
  }
}

// The order within the room is what makes this work: balon_cikarici must come straight after
// tema_ac, or the launcher could decide before the stored theme is in memory.
TEST(Balloons, TheLauncherDecidesAtEntryAfterTheThemeIsLoaded) {
  const App registered;
  const tb::Room* room = registered.world.find_room("arkaplan");
  ASSERT_NE(room, nullptr);
  // size() stands for "not found", since no index reaches it.
  std::size_t loader = room->objects.size(), launcher = room->objects.size();
  for (std::size_t i = 0; i < room->objects.size(); ++i) {
    if (room->objects[i].kind == "tema_ac") loader = i;
    if (room->objects[i].kind == "balon_cikarici") launcher = i;
  }
  ASSERT_LT(loader, room->objects.size());
  EXPECT_EQ(launcher, loader + 1);

  Play a({{"tema.ini", setting(1)}});
  a.frames();
  tb::app(a.world).temas = 3;  // chosen later: no balloons until the screen starts again
  a.frames(10);
  EXPECT_EQ(a.balloons(), 0);
}

// Speeds are looked up as exact doubles, so each must equal one of the listed numbers with no
// scaling or rounding; a changed speed set has to be changed here too.
TEST(Balloons, EachFloatsAlongThePathAtASpeedFromItsSetTheSameForTheSameSeed) {
  const std::map<std::string, std::set<double>> sets{{"o_balon1", {1.2, 1, 2}},
                                                      {"o_balon2", {1.25, 3, 1.1, 2.1}},
                                                      {"o_balon3", {0.5, 0.6, 0.7}},
                                                      {"o_balon4", {0.5, 0.3, 0.8}}};
  Play a({{"tema.ini", setting(3)}}, 7);
  a.frames();
  for (const auto& o : a.world.objects()) {
    const std::string& kind = a.world.kind_of(*o).name;
    if (!sets.count(kind)) continue;
    EXPECT_TRUE(o->path.running()) << kind;
    EXPECT_EQ(sets.at(kind).count(o->path.speed), 1u) << kind << " at " << o->path.speed;
  }
  // Seed 7 again: the whole lists must agree, so the order of the draws counts as well as their
  // values.
  Play again({{"tema.ini", setting(3)}}, 7);
  again.frames();
  EXPECT_EQ(a.speeds(), again.speeds());

  // All set off from the path's start, whatever their speed; and they keep going round.
  Play b({{"tema.ini", setting(3)}}, 7);
  b.frames();
  for (const auto& o : b.world.objects())
    if (b.world.kind_of(*o).name.rfind("o_balon", 0) == 0) {
      // One bound serves speeds from 0.3 to 3, so a start point that depended on the speed would
      // show up here.
      EXPECT_LT(o->x, -40) << "near the path's start";
    }
  // After 2000 more frames there must still be 6: none dropped, none added. The x bounds catch a
  // balloon that drifts away instead of going round.
  b.frames(2000);
  EXPECT_EQ(b.balloons(), 6);
  for (const auto& o : b.world.objects())
    if (b.world.kind_of(*o).name.rfind("o_balon", 0) == 0) {
      EXPECT_TRUE(o->path.running());
      EXPECT_GT(o->x, -100);
      EXPECT_LT(o->x, 900);
    }
}

// A larger depth lies further back, so the background must have a greater depth than the balloon
// and every other visible kind a smaller one. Balloons are not compared with each other, and
// invisible kinds are passed over.
TEST(Balloons, TheyDrawBehindTheKeysAndTheControls) {
  Play a({{"tema.ini", setting(3)}});
  a.frames();
  const double balloon = a.one("o_balon1").look.depth;
  for (const auto& o : a.world.objects()) {
    const tb::Kind& k = a.world.kind_of(*o);
    if (o->removed || !k.visible || k.name.rfind("o_balon", 0) == 0) continue;
    if (k.name == tb::play::kBackground) {
      EXPECT_LT(balloon, o->look.depth) << "in front of the sky";
      continue;
    }
    EXPECT_GT(balloon, o->look.depth) << k.name;
  }
}

}  // namespace
