// Looks: animation with wrap-around, draw order, collisions between hit
// areas, and pictures that must exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/posix/save_folder.hpp"
#include "tests/engine/fixture.hpp"

namespace {

using tb::Object;
using tb::World;
using tb::test::Harness;

// The strip has 4 frames, so the index stays in [0, 4): two steps of 2.5 make 5, which wraps to 1,
// and one step of -1 from 0 wraps up to 3. After a wrap that snaps to 0, the next step of 0.4 goes
// on from 0.
TEST(Animation, AdvancesBySpeedAndWrapsAround) {
  const struct {
    double speed;
    int frames;
    double index;
  } cases[] = {{1, 3, 3}, {1, 4, 0}, {1, 6, 2}, {0.5, 3, 1.5}, {2.5, 2, 1}, {0, 9, 0}, {-1, 1, 3},
               {0.4, 10, 0}, {0.1, 40, 0}, {0.4, 11, 0.4}};  // sums a hair under 4 wrap to 0
  for (const auto& c : cases) {
    Harness h;
    h.kind("anim", "strip").create = [c](World&, Object& o) { o.look.image_speed = c.speed; };
    h.world.define_room({"r", {{"anim", 0, 0}}});
    h.world.start("r");
    h.frames(c.frames);
    EXPECT_NEAR(h.world.objects()[0]->look.image_index, c.index, 1e-9) << c.speed << " x" << c.frames;
  }
}

// Each placement's x, 1 to 5, is its label in the list. Later items cover earlier ones, so the
// farthest comes first: 3 at depth 10, 1 at depth 0, 2 at depth -5. The second mid (4) drops out
// by its alpha, and 5 by its kind's visible flag.
TEST(DrawList, SmallerDepthInFrontEqualDepthInCreationOrder) {
  Harness h;
  for (auto [name, depth] : {std::pair{"back", 10.0}, {"front", -5.0}, {"mid", 0.0}}) {
    h.kind(name).depth = depth;
  }
  h.kind("hidden").visible = false;
  h.world.define_room({"r", {{"mid", 1, 0}, {"front", 2, 0}, {"back", 3, 0}, {"mid", 4, 0}, {"hidden", 5, 0}}});
  h.world.start("r");
  h.world.deactivate_every("back");
  h.world.objects()[3]->look.alpha = 0;  // invisible: not drawn
  h.world.activate_every("back");
  h.frames(1);
  std::vector<double> xs;
  for (const auto& item : h.world.draw_list().items) xs.push_back(item.x);
  EXPECT_EQ(xs, (std::vector<double>{3, 1, 2}));
}

// The count of 2 is the check: one item from draw_self and one from draw_sprite. A default draw
// still running beside the handler would make three.
TEST(DrawList, DrawActionsReplaceTheDefaultDraw) {
  Harness h;
  h.kind("flash").draw = [](World& w, Object& o) {
    w.draw_self(o);
    w.draw_sprite(o, &w.sprites().get("strip"), 2, o.x + 10, o.y, o.look);  // the flash on top
  };
  h.world.define_room({"r", {{"flash", 100, 100}}});
  h.world.start("r");
  h.frames(1);
  ASSERT_EQ(h.world.draw_list().items.size(), 2u);
  EXPECT_EQ(h.world.draw_list().items[1].sprite->name, "strip");
  EXPECT_EQ(h.world.draw_list().items[1].frame, 2);
}

// A log line holds the frame, self's id and the other's id. With the origin in the middle, the
// ball covers x 50 to 150 and the target at 180 covers 130 to 230, an overlap of 20; the one at
// 400 begins at 350.
TEST(Collisions, RunForEachOverlappingInstanceOfTheNamedKind) {
  Harness h;
  h.kind("target");
  h.kind("ball").collide = {{"target", [&h](World& w, Object& self, Object& other) {
                               h.log.push_back(std::to_string(w.frame()) + ' ' + std::to_string(self.id) +
                                               '>' + std::to_string(other.id));
                             }}};
  // box is 100 wide: 1 touches 2, 3 is far away
  h.world.define_room({"r", {{"ball", 100, 100}, {"target", 180, 100}, {"target", 400, 100}}});
  h.world.start("r");
  h.frames(1);
  // Squeezed to no width after frame 1, the target must add no "2 1>2" line in frame 2.
  h.world.objects()[1]->look.scale_x = 0;  // no hit area, no collision
  h.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 1>2"}));
}

// The environment belongs to the whole process, so both variables are put back at the end; the
// checks are EXPECT, so a failed one does not skip that. A given folder is used without "tinyband"
// added.
TEST(SaveFolder, XdgThenHomeThenOverride) {
  namespace fs = std::filesystem;
  fs::path base = fs::temp_directory_path() / ("tb_folder_" + std::to_string(::getpid()));
  std::string old_xdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_DATA_HOME", (base / "xdg").c_str(), 1);
  EXPECT_EQ(tb::save_folder(std::nullopt), (base / "xdg" / "tinyband").string());
  EXPECT_TRUE(fs::is_directory(base / "xdg" / "tinyband"));
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", (base / "home").c_str(), 1);
  EXPECT_EQ(tb::save_folder(std::nullopt), (base / "home" / ".local" / "share" / "tinyband").string());
  EXPECT_EQ(tb::save_folder(std::string((base / "mine").string())), (base / "mine").string());
  EXPECT_TRUE(fs::is_directory(base / "mine"));
  if (old_xdg.empty()) ::unsetenv("XDG_DATA_HOME"); else ::setenv("XDG_DATA_HOME", old_xdg.c_str(), 1);
  ::setenv("HOME", old_home.c_str(), 1);
  fs::remove_all(base);
}

}  // namespace

namespace {

TEST(DrawList, CarriesTheRoomsBackground) {
  tb::test::Harness h;
  tb::Room sky{"sky", {}};
  sky.background = 0xBDE3F7;
  h.world.define_room(sky);
  h.world.start("empty");
  h.frames(1);
  EXPECT_EQ(h.world.draw_list().background, 0x000000u);
  h.world.goto_room("sky");
  // The room changes at the end of the first frame; the second one draws it.
  h.frames(2);
  EXPECT_EQ(h.world.draw_list().background, 0xBDE3F7u);
}

// A set surround lasts only as long as the room: entering sea gives sea's 0x1D5A9E, not the
// 0xF27BA5 set in sky.
TEST(DrawList, TheSurroundIsTheRoomsUntilTheRoomSetsItsOwnAndAgainAfterARoomChange) {
  tb::test::Harness h;
  tb::Room sky{"sky", {}}, sea{"sea", {}};
  sky.background = 0xBDE3F7;
  sea.background = 0x1D5A9E;
  h.world.define_room(sky);
  h.world.define_room(sea);
  h.world.start("sky");
  h.frames(1);
  EXPECT_EQ(h.world.draw_list().surround, 0xBDE3F7u);
  h.world.set_surround(0xF27BA5);
  h.frames(1);
  EXPECT_EQ(h.world.draw_list().surround, 0xF27BA5u);
  EXPECT_EQ(h.world.draw_list().background, 0xBDE3F7u) << "the screen's own colour stays";
  h.world.goto_room("sea");
  h.frames(2);
  EXPECT_EQ(h.world.draw_list().surround, 0x1D5A9Eu);
}

}  // namespace
