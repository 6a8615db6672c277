// Walks the screen map from the start: in each room it waits, and taps every
// object that answers a touch, one per fresh run, and follows where the app goes.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "tests/menus/app_fixture.hpp"

namespace {

using tb::test::App;
using Exits = std::set<std::string>;

constexpr int kSettle = 120;  // every entrance cascade has finished by then
constexpr int kWaitAlone = 400, kWaitAfterTap = 60;

bool answers(const App& a, const tb::Object& o) {
  const tb::Kind& k = a.world.kind_of(o);
  return o.active && !o.removed && (k.press || k.hold || k.release) && !a.world.hit_area(o).empty();
}

// Where the room leads: left alone, and after a tap on each object that answers.
Exits exits_of(const std::string& room) {
  Exits out;
  App alone;
  alone.start(room);
  for (int f = 0; f < kWaitAlone && alone.world.room() == room && !alone.world.ended(); ++f) alone.frames();
  if (alone.world.room() != room) return {alone.world.room()};  // a room that hands over by itself

  App probe;
  probe.start(room);
  probe.frames(kSettle);
  std::vector<std::size_t> targets;
  for (std::size_t i = 0; i < probe.world.objects().size(); ++i)
    if (answers(probe, *probe.world.objects()[i])) targets.push_back(i);
  for (std::size_t i : targets) {
    App a;
    a.start(room);
    a.frames(kSettle);
    const tb::Rect r = a.world.hit_area(*a.world.objects()[i]);
    a.down(r.cx(), r.cy());
    a.frames();
    a.up();
    for (int f = 0; f < kWaitAfterTap && a.world.room() == room && !a.world.ended(); ++f) a.frames();
    if (a.world.room() != room) out.insert(a.world.room());
  }
  return out;
}

std::map<std::string, Exits> walk(const std::string& from) {
  std::map<std::string, Exits> map;
  std::deque<std::string> todo{from};
  while (!todo.empty()) {
    std::string room = todo.front();
    todo.pop_front();
    if (map.count(room)) continue;
    map[room] = exits_of(room);
    for (const auto& next : map[room]) todo.push_back(next);
  }
  return map;
}

TEST(ScreenMap, EveryRoomIsReachedByWalkingTheMapFromTheStart) {
  const auto map = walk(tb::kStartRoom);
  const std::map<std::string, Exits> expected{
      {"dil_secim", {"giris1"}},
      {"giris1", {"arkaplan"}},
      {"arkaplan", {"menu_oda", "room1"}},
      {"menu_oda", {"bilgi_ekrani", "menu_temalar", "menu_yapimci", "menu_sesler", "arkaplan"}},
      {"bilgi_ekrani", {"menu_oda"}},
      {"menu_temalar", {"menu_oda"}},
      {"menu_yapimci", {"menu_oda"}},
      {"menu_sesler", {"menu_oda"}},
  };
  for (const auto& [room, exits] : expected) {
    ASSERT_TRUE(map.count(room)) << room << " was not reached";
    for (const auto& to : exits) EXPECT_TRUE(map.at(room).count(to)) << room << " does not lead to " << to;
  }
  // Rooms the walk cannot reach, each with the reason.
  const std::map<std::string, std::string> entered_otherwise{
      {"menu_ritimler", "no control leads to the rhythm list"},
  };
  App app;
  for (const tb::Room& r : app.world.rooms())
    EXPECT_TRUE(map.count(r.name) || entered_otherwise.count(r.name)) << r.name << " cannot be reached";
}

TEST(ScreenMap, TheRoomsWithoutAnEntryLeadBackIntoTheMap) {
  EXPECT_EQ(exits_of("menu_ritimler"), Exits{"menu_oda"});
  App a;
  a.start("room1");
  a.frames(kWaitAlone);
  EXPECT_TRUE(a.world.ended());
}

}  // namespace
