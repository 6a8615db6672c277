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

}  // namespace
