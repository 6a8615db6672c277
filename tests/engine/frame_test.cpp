// Frame loop semantics: phase order, creation order, objects appearing or
// vanishing mid-phase, room changes and frame numbering.
#include <gtest/gtest.h>

#include "tests/engine/fixture.hpp"

namespace {

using tb::Handler;
using tb::Kind;
using tb::Object;
using tb::World;
using tb::test::Harness;

// Two pads 20 apart overlap, and the point 110, 100 lies in both, so each phase logs two lines,
// one per object. Down and up arrive before the same frame, yet press, hold and release all run in
// it, in that order.
TEST(FramePhases, RunInTheFixedOrder) {
  Harness h;
  Kind& k = h.kind("all");
  k.early = h.note("early");
  k.timer[0] = h.note("timer");
  k.key_press = {{65, h.note("key_press")}};
  k.key_down = {{65, h.note("key_down")}};
  k.press = h.note("press");
  k.hold = h.note("hold");
  k.release = h.note("release");
  k.step = h.note("step");
  // Written out because note() makes a two-argument handler and a collision also gets the other
  // object. The kind is its own partner here: each box meets the other one and not itself, hence
  // two lines.
  k.collide = {{"all", [&](World& w, Object&, Object&) { h.log.push_back(std::to_string(w.frame()) + " collide"); }}};
  k.draw = h.note("draw");
  h.world.define_room({"r", {{"all", 100, 100}, {"all", 120, 100}}});
  h.world.start("r");
  // Set on the first object only, so a single "timer" line is due. A count of 1 runs out in the
  // very next frame.
  h.world.set_timer(*h.world.objects()[0], 0, 1);
  h.world.input().key_down(65);
  h.world.input().pointer_down(0, 110, 100);
  h.world.input().pointer_up(0);  // down and up before the same frame
  h.frames(1);
  std::vector<std::string> expected = {
      "1 early",     "1 early", "1 timer",   "1 key_press", "1 key_press", "1 key_down",
      "1 key_down",  "1 press", "1 press",   "1 hold",      "1 hold",      "1 release",
      "1 release",   "1 step",  "1 step",    "1 collide",   "1 collide",   "1 draw",
      "1 draw"};
  EXPECT_EQ(h.log, expected);
}

TEST(FramePhases, ObjectsRunInCreationOrderAcrossKinds) {
  Harness h;
  for (std::string name : {"a", "b"}) {
    Kind& k = h.kind(name);
    // The name is captured by value because the handler runs long after this loop turn has ended;
    // the harness outlives the handlers, so a reference will do for it.
    k.step = [&h, name](World&, Object& o) { h.log.push_back(name + std::to_string(o.id)); };
  }
  // The placing order b, a, b differs from the defining order a, b. Running kind by kind would
  // give a2 first or put b3 next to b1; ids count up from 1 as the room is filled.
  h.world.define_room({"r", {{"b", 0, 0}, {"a", 0, 0}, {"b", 0, 0}}});
  h.world.start("r");
  h.frames(1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"b1", "a2", "b3"}));
}

TEST(FramePhases, CreatedMidPhaseJoinsFromTheNextPhase) {
  Harness h;
  Kind& child = h.kind("child");
  child.early = h.note("child early");
  child.step = h.note("child step");
  Kind& parent = h.kind("parent");
  parent.early = [](World& w, Object&) {
    // Without the frame check the parent would make another child in frame 2, and that one would
    // add a second "2 child step".
    if (w.frame() == 1) w.create("child", 0, 0);
  };
  h.world.define_room({"r", {{"parent", 0, 0}}});
  h.world.start("r");
  h.frames(2);
  // Born in frame 1's early phase: skips the rest of that phase, steps in frame 1.
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 child step", "2 child early", "2 child step"}));
}

TEST(FramePhases, RemovedMidPhaseGetsNoFurtherHandler) {
  Harness h;
  Kind& victim = h.kind("victim");
  victim.step = h.note("victim step");
  victim.draw = h.note("victim draw");
  Kind& killer = h.kind("killer");
  killer.step = [](World& w, Object&) { w.remove_every("victim"); };
  // The killer is placed first, so it steps before the victim in frame 1. The other way round the
  // victim would log one step before it went.
  h.world.define_room({"r", {{"killer", 0, 0}, {"victim", 0, 0}}});
  h.world.start("r");
  h.frames(2);
  EXPECT_TRUE(h.log.empty());
  EXPECT_EQ(h.world.count("victim"), 0);
}

TEST(Rooms, ChangeTakesEffectAtTheEndOfTheFrame) {
  Harness h;
  Kind& leaver = h.kind("leaver");
  // Asked for in frame 3's step phase, the change still lets frame 3 draw the old room. The new
  // room's objects are then created under the same frame number, and their timer of 5 runs out in
  // frame 3 + 5 = 8, as numbering carries on across rooms.
  leaver.step = [](World& w, Object&) {
    if (w.frame() == 3) w.goto_room("next");
  };
  leaver.draw = h.note("leaver draw");
  Kind& arriving = h.kind("arriving");
  arriving.create = [&h](World& w, Object& o) {
    h.log.push_back(std::to_string(w.frame()) + " arriving create");
    w.set_timer(o, 0, 5);
  };
  arriving.timer[0] = h.note("arriving timer");
  h.world.define_room({"first", {{"leaver", 0, 0}}});
  h.world.define_room({"next", {{"arriving", 0, 0}}});
  h.world.start("first");
  h.frames(10);
  EXPECT_EQ(h.log, (std::vector<std::string>{"1 leaver draw", "2 leaver draw", "3 leaver draw",
                                             "3 arriving create", "8 arriving timer"}));
  EXPECT_EQ(h.trace, (std::vector<std::string>{"0 room first", "3 room next"}));
}

TEST(Rooms, StateAndSoundsOutliveARoomChange) {
  struct Counter {
    int value = 0;
  };
  Harness h;
  h.kind("p").create = [](World& w, Object&) {
    // The counter belongs to the world and not to the object, so it is still 1 once the object
    // that raised it has gone with room a.
    w.get<Counter>().value++;
    w.sound().play("loop", 1, true);
  };
  h.world.define_room({"a", {{"p", 0, 0}}});
  h.world.define_room({"b", {}});
  h.world.start("a");
  h.world.goto_room("b");
  h.frames(1);
  EXPECT_EQ(h.world.room(), "b");
  EXPECT_EQ(h.world.get<Counter>().value, 1);
  EXPECT_TRUE(h.world.playing("loop"));
  EXPECT_TRUE(h.world.objects().empty());
}

TEST(Rooms, ARoomLeftWhileBeingEnteredHandsOverAtOnce) {
  Harness h;
  // Leaving from a create handler cuts start() short: both rooms are traced at frame 0, before any
  // step, and "later" is skipped because it is placed after "hop".
  h.kind("hop").create = [](World& w, Object&) { w.goto_room("b"); };
  h.kind("later").create = h.note("later create");
  h.world.define_room({"a", {{"hop", 0, 0}, {"later", 0, 0}}});
  h.world.define_room({"b", {}});
  h.world.start("a");
  h.frames(1);
  EXPECT_EQ(h.trace, (std::vector<std::string>{"0 room a", "0 room b"}));
  EXPECT_TRUE(h.log.empty());  // objects after the one that left are never made
}

TEST(Rooms, EndAppIsTracedOnce) {
  Harness h;
  h.kind("quit").step = [](World& w, Object&) { w.end_app(); };
  // Two quitters, so a second request in the same step phase would show up as a second "1 end".
  h.world.define_room({"a", {{"quit", 0, 0}, {"quit", 0, 0}}});
  h.world.start("a");
  h.frames(1);
  EXPECT_TRUE(h.world.ended());
  EXPECT_EQ(h.trace.back(), "1 end");
  EXPECT_EQ(std::count(h.trace.begin(), h.trace.end(), "1 end"), 1);
}

}  // namespace
