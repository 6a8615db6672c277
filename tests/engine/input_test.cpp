// Pointers reach every active object under them; key regions hold key codes
// like physical keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/fixture.hpp"

namespace {

using tb::Kind;
using tb::Object;
using tb::Rect;
using tb::World;
using tb::test::Harness;

// Adds a pad kind whose log lines carry the object's id, so tests with several pads can tell which
// of them answered. A pad at 100, 100 covers 50 to 150 both ways at scale 1.
struct InputHarness : Harness {
  InputHarness() {
    Kind& k = kind("pad");  // box: 100x100 centred on its position
    k.press = tag("press");
    k.hold = tag("hold");
    k.release = tag("release");
  }
  // Like note(), with the id at the end. The handler keeps a pointer to this harness, so the
  // harness must stay where it was built.
  tb::Handler tag(std::string what) {
    return [this, what](World& w, Object& o) {
      log.push_back(std::to_string(w.frame()) + ' ' + what + ' ' + std::to_string(o.id));
    };
  }
};

// The frame of the press also counts as a hold, while the frame of a plain release does not: frame
// 3 logs the release alone, and frame 4 nothing.
TEST(Pointers, PressHoldReleaseOverTheObject) {
  InputHarness h;
  h.world.define_room({"r", {{"pad", 100, 100}}});
  h.world.start("r");
  h.world.input().pointer_down(0, 120, 90);
  h.frames(1);
  h.frames(1);
  h.world.input().pointer_up(0);
  h.frames(2);
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 press 1", "1 hold 1", "2 hold 1", "3 release 1"}));
}

// A press needs the pointer to go down on the pad, so sliding on in frame 2 gives a hold only. In
// frame 4 the pointer comes back and lifts before the step; the release goes to what lies under
// its last place, 90, 90, with no hold.
TEST(Pointers, HoldAndReleaseWhereverThePointerWentDown) {
  InputHarness h;
  h.world.define_room({"r", {{"pad", 100, 100}}});
  h.world.start("r");
  h.world.input().pointer_down(0, 400, 400);  // away from the pad
  h.frames(1);
  h.world.input().pointer_move(0, 100, 100);  // slides onto it
  h.frames(1);
  h.world.input().pointer_move(0, 300, 300);  // off again
  h.frames(1);
  h.world.input().pointer_move(0, 90, 90);
  h.world.input().pointer_up(0);
  h.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"2 hold 1", "4 release 1"}));
}

// The log runs phase by phase and, within a phase, object by object, so both presses come before
// either hold.
TEST(Pointers, EachHandlerAtMostOnceAFrameWhateverThePointers) {
  InputHarness h;
  h.world.define_room({"r", {{"pad", 100, 100}, {"pad", 300, 100}}});
  h.world.start("r");
  for (int p = 0; p < 3; ++p) h.world.input().pointer_down(p, 90 + p, 100);  // three on pad 1
  h.world.input().pointer_down(5, 300, 100);                                 // one on pad 2
  h.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 press 1", "1 press 2", "1 hold 1", "1 hold 2"}));
}

TEST(Pointers, OverlappingObjectsBothGetInputUnlessDeactivated) {
  InputHarness h;
  h.kind("cover");  // drawn on top, has no handlers
  h.world.define_room({"r", {{"pad", 100, 100}, {"pad", 120, 100}, {"cover", 100, 100}}});
  h.world.start("r");
  h.world.objects()[1]->look.alpha = 0;  // invisible still receives input
  h.world.input().pointer_down(0, 110, 100);
  h.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 press 1", "1 press 2", "1 hold 1", "1 hold 2"}));
  h.log.clear();
  // The pointer is still down on both pads, so holds would be logged in this frame if inactive
  // objects got input.
  h.world.deactivate_every("pad");
  h.frames(1);
  EXPECT_TRUE(h.log.empty());
}

// One touch on a pad at 100, 100 drawn at the given scale, and whether the pad should answer it.
struct HitCase {
  double scale;
  double px, py;
  bool hit;
};

class HitArea : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitArea, FollowsTheCurrentScale) {
  const HitCase c = GetParam();
  InputHarness h;
  h.world.define_room({"r", {{"pad", 100, 100}}});
  h.world.start("r");
  Object& o = *h.world.objects()[0];
  o.look.scale_x = o.look.scale_y = c.scale;
  h.world.input().pointer_down(0, c.px, c.py);
  h.frames(1);
  EXPECT_EQ(!h.log.empty(), c.hit);
}

// At 0.5 the box shrinks to 75 to 125, so 140 misses and 120 hits; at 2 it spans 0 to 200 and
// takes in 190, 10. Scale 0 leaves no area, even at the centre. A negative scale mirrors the box
// about its origin, which for a centred picture covers the same ground.
INSTANTIATE_TEST_SUITE_P(Scales, HitArea,
                         ::testing::Values(HitCase{1, 140, 140, true}, HitCase{0.5, 140, 140, false},
                                           HitCase{0.5, 120, 120, true}, HitCase{0, 100, 100, false},
                                           HitCase{2, 190, 10, true}, HitCase{-1, 140, 60, true}));

// A pad whose hit parts make an L (the box's left column and bottom row,
// the rest cut away) and one part reaching past the box: only the L answers,
// at the object's scale, and a scripted touch lands inside it.
TEST(HitParts, OnlyThePartsInsideTheBoxAnswerTouches) {
  struct Touch {
    double scale, px, py;
    bool hit;
  };
  // With the pad at 100, 100 and scale 1, the column covers x 50 to 70, y 50 to 150, and the row x
  // 70 to 150, y 130 to 150 once cut at the box. At 0.5 the column is x 75 to 85, y 75 to 125, so
  // 77, 120 hits.
  const Touch touches[] = {
      {1, 60, 60, true},   {1, 60, 140, true},  {1, 140, 140, true}, {1, 140, 60, false},
      {1, 100, 100, false}, {1, 170, 140, false},  // the part's end past the box
      {0.5, 77, 120, true}, {0.5, 120, 80, false}, {0, 100, 100, false},
  };
  for (const Touch& t : touches) {
    InputHarness h;
    h.world.define_room({"r", {{"pad", 100, 100}}});
    h.world.start("r");
    Object& o = *h.world.objects()[0];
    o.hit_parts = {{-50, -50, -30, 50}, {-30, 30, 200, 50}};
    o.look.scale_x = o.look.scale_y = t.scale;
    h.world.input().pointer_down(0, t.px, t.py);
    h.frames(1);
    EXPECT_EQ(!h.log.empty(), t.hit) << t.scale << " at " << t.px << ", " << t.py;
    // The direct question must agree with what the input phases did with the same point.
    EXPECT_EQ(h.world.hits(o, t.px, t.py), t.hit);
    // At scale 0 no point could hit, so the scripted touch is checked at full size only. Clipped,
    // the row measures 80 x 20 = 1600 against the column's 20 x 100 = 2000; unclipped it would be
    // 230 x 20 = 4600 and win.
    if (t.scale == 1) {
      const tb::Point at = h.world.touch_point(o);
      EXPECT_TRUE(h.world.hits(o, at.x, at.y)) << at.x << ", " << at.y;
      EXPECT_DOUBLE_EQ(at.y, 100);  // the left column: the bottom row is the smaller once clipped
    }
  }
}

TEST(HitParts, SubtractingACutLeavesEveryPointOutsideItAndNoneInside) {
  const Rect from{0, 0, 60, 137};
  // In order: a top left corner, a top right corner, the whole lower part, a hole in the middle, a
  // cut that misses, and one that swallows everything and leaves no parts.
  const Rect cuts[] = {{-20, -10, 26, 65}, {40, -10, 86, 65}, {0, 67, 60, 300}, {20, 20, 30, 30},
                       {100, 0, 120, 10}, {-5, -5, 70, 200}};
  for (const Rect& cut : cuts) {
    const std::vector<Rect> left = tb::subtract(from, cut);
    double area = 0;
    for (const Rect& part : left) {
      area += part.area();
      for (const Rect& other : left) EXPECT_TRUE(&other == &part || !part.overlaps(other));
    }
    // The odd steps land exactly on the edges y = 65, 67 and 137, so contains() must give a shared
    // edge to one side only, or a point there would count twice or not at all.
    for (double x = -1; x <= 61; x += 2)
      for (double y = -1; y <= 139; y += 2) {
        bool in = false;
        for (const Rect& part : left) in = in || part.contains(x, y);
        EXPECT_EQ(in, from.contains(x, y) && !cut.contains(x, y)) << x << ", " << y;
      }
    // The overlap of the two. The first cut takes 26 x 65 = 1690 from 60 x 137 = 8220 and leaves
    // 6530. For the cut that misses, left ends up beyond right (100 and 60), and area() has to
    // give 0 for that.
    const Rect both{std::max(from.l, cut.l), std::max(from.t, cut.t), std::min(from.r, cut.r),
                    std::min(from.b, cut.b)};
    EXPECT_DOUBLE_EQ(area, from.area() - both.area());
  }
}

TEST(KeyRegions, HoldTheirCodeWhileAPointerIsInside) {
  Harness h;
  Kind& surface = h.kind("surface", "");
  surface.create = [](World& w, Object& o) {
    w.add_key_region(o, Rect{0, 400, 60, 560}, 37);
    w.add_key_region(o, Rect{60, 400, 120, 560}, 38);
  };
  Kind& player = h.kind("player", "");
  player.key_press = {{37, h.note("press 37")}, {38, h.note("press 38")}};
  // Only 37 is listened to while held, so 38 shows up as a press and leaves no "down" lines.
  player.key_down = {{37, h.note("down 37")}};
  h.world.define_room({"r", {{"surface", 0, 0}, {"player", 0, 0}}});
  h.world.start("r");
  auto& in = h.world.input();
  in.pointer_down(0, 30, 450);
  h.frames(2);                 // 1: press+down, 2: down
  in.pointer_down(1, 90, 450);  // a second finger on the next key
  h.frames(1);
  // Code 37 is let go here, as no pointer is left in its region. That is why the physical key in
  // frame 5 counts as a new press.
  in.pointer_move(0, 90, 450);  // first finger slides onto the same key: no new press
  h.frames(1);
  in.pointer_up(0);
  in.pointer_up(1);
  in.key_down(37);  // a physical key with the same code
  h.frames(1);
  in.key_up(37);
  h.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 press 37", "1 down 37", "2 down 37", "3 press 38",
                                             "3 down 37", "5 press 37", "5 down 37"}));
}

TEST(KeyRegions, GoWithTheirOwnerAndWithTheRoom) {
  Harness h;
  h.kind("surface", "").create = [](World& w, Object& o) { w.add_key_region(o, Rect{0, 0, 10, 10}, 40); };
  h.world.define_room({"r", {{"surface", 0, 0}, {"surface", 0, 0}}});
  h.world.define_room({"other", {}});
  h.world.start("r");
  EXPECT_EQ(h.world.input().regions().size(), 2u);
  // The region goes at once, without a step, whereas the room change below needs a frame to
  // happen.
  h.world.remove(*h.world.objects()[0]);
  EXPECT_EQ(h.world.input().regions().size(), 1u);
  h.world.goto_room("other");
  h.frames(1);
  EXPECT_TRUE(h.world.input().regions().empty());
}

TEST(Keys, TwoCodesInOneFrameAndAQuickTap) {
  Harness h;
  Kind& k = h.kind("listener", "");
  k.key_press = {{65, h.note("A")}, {83, h.note("S")}};
  h.world.define_room({"r", {{"listener", 0, 0}}});
  h.world.start("r");
  h.world.input().key_down(65);
  h.world.input().key_down(83);
  h.frames(1);
  // Both keys must come up first: a code still held from frame 1 would give no new press. S stays
  // up, so frame 2 logs A alone.
  h.world.input().key_up(65);
  h.world.input().key_up(83);
  h.world.input().key_down(65);  // down and up between two frames still counts
  h.world.input().key_up(65);
  h.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 A", "1 S", "2 A"}));
}

}  // namespace
