// A browser page's pointer and key events as the world's input gets them.
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "platform/common/page_input.hpp"

namespace {

using Op = tb::PageInput::PointerOp;

// A 2000 x 960 canvas: the space at twice its size, 200-pixel bars at the sides.
const tb::Letterbox kBox = tb::Letterbox::fit(2000, 960);

struct Page {
  tb::PageInput page;
  tb::Input input;
  // One tick: what arrived reaches the input and a frame begins.
  bool tick() {
    input.end_frame();
    bool pressed = page.pump(input);
    input.begin_frame();
    return pressed;
  }
  void touch(Op op, std::int64_t id, double x, double y) { page.pointer(op, false, id, x, y, kBox); }
  void mouse(Op op, double x, double y) { page.pointer(op, true, 0, x, y, kBox); }
};

TEST(PageInput, MouseIsPointerZeroAndEveryTouchItsOwnInOneTick) {
  Page p;
  p.mouse(Op::down, 210, 10);      // space (5, 5)
  p.touch(Op::down, 77, 1000, 480);  // space (400, 240)
  p.touch(Op::down, 91, 1798, 958);  // the last pixel inside
  p.touch(Op::down, 12, 100, 480);  // on a bar: reaches nothing
  EXPECT_TRUE(p.tick());
  const auto& m = p.input.pointer(0);
  EXPECT_TRUE(m.down && m.went_down);
  EXPECT_DOUBLE_EQ(m.x, 5);
  EXPECT_DOUBLE_EQ(p.input.pointer(1).x, 400);
  EXPECT_DOUBLE_EQ(p.input.pointer(1).y, 240);
  EXPECT_TRUE(p.input.pointer(2).went_down);  // the chord's second finger, same frame
  EXPECT_FALSE(p.input.pointer(3).down);

  // A finger moves anywhere, the bars too; it lifts and its pointer is free again.
  p.touch(Op::move, 77, 100, 0);
  p.touch(Op::up, 12, 0, 0);  // never reached the app
  EXPECT_FALSE(p.tick()) << "a move, or the release of a touch that reached nothing, waits for its frame";
  EXPECT_DOUBLE_EQ(p.input.pointer(1).x, -50);
  p.touch(Op::up, 91, 0, 0);
  EXPECT_TRUE(p.tick()) << "a release runs its frame at once, inside the page's handler of it";
  EXPECT_TRUE(p.input.pointer(2).went_up);
  p.touch(Op::down, 13, 1000, 480);
  p.tick();
  EXPECT_TRUE(p.input.pointer(2).went_down);
}

TEST(PageInput, AHiddenPageReleasesEveryPointerAndKey) {
  Page p;
  p.mouse(Op::down, 1000, 480);
  p.touch(Op::down, 5, 1000, 480);
  p.page.key(65, true);
  p.tick();
  ASSERT_TRUE(p.input.key_held(65));

  p.page.release_everything();
  EXPECT_FALSE(p.tick());
  EXPECT_TRUE(p.input.pointer(0).went_up);
  EXPECT_TRUE(p.input.pointer(1).went_up);
  EXPECT_FALSE(p.input.key_held(65));

  // What the page then reports for them is about nothing held: no stray ups,
  // and the same key or finger goes down anew.
  p.touch(Op::up, 5, 0, 0);
  p.mouse(Op::up, 0, 0);
  p.page.key(65, false);
  p.tick();
  EXPECT_FALSE(p.input.pointer(1).went_up);
  p.page.key(65, true);
  p.touch(Op::down, 5, 1000, 480);
  EXPECT_TRUE(p.tick());
  EXPECT_TRUE(p.input.key_pressed(65));
  EXPECT_TRUE(p.input.pointer(1).went_down);
}

TEST(PageInput, AKeyHeldDownCountsOnceAndOnlyPressesAsk) {
  Page p;
  p.page.key(37, true);
  EXPECT_TRUE(p.tick());
  p.page.key(37, true);  // the system's repeat
  EXPECT_FALSE(p.tick());
  EXPECT_FALSE(p.input.key_pressed(37));
  EXPECT_TRUE(p.input.key_held(37));
  p.page.key(38, false);  // never went down
  p.page.key(0, true);    // a key the app does not use
  p.page.key(37, false);
  EXPECT_FALSE(p.tick());
  EXPECT_TRUE(p.input.keys_held().empty());
}

}  // namespace
