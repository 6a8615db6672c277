// The app reaches the play screen, and the screen holds what it should.
#include <gtest/gtest.h>

#include <set>

#include "app/features.hpp"
#include "keyboard_fixture.hpp"

namespace {

TEST(PlayScreen, ALaterStartReachesTheKeyboardAfterTheSplash) {
  tb::test::PlayScreen s(std::vector<std::pair<std::string, std::string>>{{"gecx.ini", "[Score]\nScore2=1\n"}});
  s.world.start(tb::kStartRoom);
  s.frames(300);
  EXPECT_EQ(s.world.room(), "arkaplan");
  tb::World& world = s.world;
  EXPECT_EQ(tb::app(world).nota, 1);
}

TEST(PlayScreen, EveryPictureTheScreenDrawsIsBuilt) {
  tb::test::PlayScreen s;
  s.enter();
  // Press most keys so that pressed looks and highlights are drawn too; high Re
  // and high Mi stay at rest for the T and reversed-L rest looks.
  for (int code : std::initializer_list<int>{96, 37, 38, 40, 39, 97, 98, 99, 102, 103, 112, 116, 120, 'A', 'D', 'Y'})
    s.world.input().key_down(code);
  s.touch_down(0, "incela");
  std::set<std::string> drawn;
  for (int f = 0; f < 3; ++f) {
    s.frames();
    for (const auto& item : s.world.draw_list().items) drawn.insert(item.sprite->name);
  }
  const std::set<std::string> want{
      "lee",       "tee",       "tersle",     "le_kara",        "tee_kara",     "test_kara", "bolsuk",
      "siyah_tus", "siyah_tus_kara", "tus_yatagi", "tus_harfleri", "CD"};
  for (const auto& name : want) EXPECT_TRUE(drawn.count(name)) << name;
  int glows = 0;
  for (const auto& name : drawn) glows += name.rfind("le_isik_", 0) == 0 || name.rfind("siyah_isik_", 0) == 0;
  EXPECT_GE(glows, 2);
  // The draw action would silently skip a picture the catalogue lacks.
  EXPECT_EQ(s.world.draw_list().items.size(), [&] {
    std::size_t n = 0;
    for (const auto& item : s.world.draw_list().items) n += item.sprite != nullptr;
    return n;
  }());
  EXPECT_TRUE(s.world.sprites().contains("DORE"));
}

// The computer keys' letters are for a device with a keyboard: touches alone,
// on the keys' regions and on high La, never bring them; the first physical
// key does, for the rest of the run.
TEST(PlayScreen, TheComputerKeysLegendShowsOnceAPhysicalKeyIsUsed) {
  tb::test::PlayScreen s;
  s.enter();
  s.frames();
  EXPECT_EQ(s.drawn("tus_harfleri"), 0);
  s.world.input().pointer_down(0, 40, 450);  // a white key's region
  s.touch_down(1, "incela");
  s.frames(3);
  s.world.input().pointer_up(0);
  s.world.input().pointer_up(1);
  s.frames(3);
  EXPECT_EQ(s.drawn("tus_harfleri"), 0);
  EXPECT_EQ(s.drawn("CD"), 1);
  s.world.input().key_down('A');
  s.frames();
  s.world.input().key_up('A');
  s.frames();
  EXPECT_EQ(s.drawn("tus_harfleri"), 1);
  s.world.goto_room("menu_oda");
  s.frames(2);
  s.world.goto_room("arkaplan");
  s.frames(2);
  EXPECT_EQ(s.drawn("tus_harfleri"), 1) << "the legend stays for the rest of the run";
}

// High La has no black key on its right: at rest and pressed its free corner
// is filled in, so it draws as one whole key.
TEST(PlayScreen, HighLaDrawsAsOneWholeKey) {
  tb::test::PlayScreen s;
  s.enter();
  s.frames();
  const tb::Object& la = s.one("incela");
  EXPECT_EQ(s.drawn_at(la.x, la.y), (std::vector<std::string>{"bolsuk", "tee", "incela_kose"}));
  s.world.input().key_down('Y');
  s.frames();
  EXPECT_EQ(s.drawn_at(la.x, la.y), (std::vector<std::string>{"bolsuk", "tee_kara", "incela_kose_kara"}));
}

}  // namespace
