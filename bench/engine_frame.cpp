// One frame of a busy room: 500 objects with timers, animation, a path, hit
// tests under two pointers, key regions and draw-list building.
#include <benchmark/benchmark.h>

#include "engine/world.hpp"

namespace {

void busy_room(benchmark::State& state) {
  tb::World world;
  world.sprites().add({"ball", 64, 64, 32, 32, 8, {}, {}, {}});
  world.paths().add({"loop", {{0, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}}});
  tb::Kind k = world.new_kind("ball");
  k.sprite = "ball";
  // Resolved before the lambdas are built, so the handlers capture plain handles and do no name
  // lookup.
  const tb::PathId loop = world.path("loop");
  const tb::FieldId beats = tb::field_id("beats"), held = tb::field_id("held");
  k.create = [loop](tb::World& w, tb::Object& o) {
    o.look.image_speed = 0.25 + w.random().below(4) * 0.25;
    o.look.depth = w.random().below(10);
    w.set_timer(o, 0, 1 + w.random().below(30));
    if (o.id % 5 == 0) w.start_path(o, loop, 2, tb::PathEnd::restart, true);
    if (o.id % 25 == 0) w.add_key_region(o, {o.x, o.y, o.x + 20, o.y + 20}, 37 + static_cast<int>(o.id % 4));
  };
  k.timer[0] = [beats](tb::World& w, tb::Object& o) {
    o.fields[beats] += 1;
    // Arming timer 0 again from its own handler keeps every object's timer work going for the
    // whole run.
    w.set_timer(o, 0, 10 + w.random().below(20));
  };
  k.step = [](tb::World&, tb::Object& o) {
    // Alpha falls by 0.01 a step from 1 to about 0.5, then jumps back to 1.
    o.look.alpha = o.look.alpha > 0.5 ? o.look.alpha - 0.01 : 1;
  };
  k.press = [](tb::World&, tb::Object& o) { o.look.scale_x = o.look.scale_y = 1.2; };
  k.hold = [held](tb::World&, tb::Object& o) { o.fields[held] += 1; };
  world.define(k);
  tb::Room room{"busy", {}};
  // Object 26 lands at (32, 24) and the last, 499, at (768, 456). The spacing is less than the 64
  // by 64 sprite, so neighbours overlap.
  for (int i = 0; i < 500; ++i) room.objects.push_back({"ball", double(i % 25) * 32, double(i / 25) * 24});
  world.define_room(room);
  world.start("busy");
  // Neither pointer is lifted, so both stay down through all the timed steps.
  world.input().pointer_down(0, 100, 100);
  world.input().pointer_down(1, 600, 300);
  for (auto _ : state) {
    world.step();
    benchmark::DoNotOptimize(world.draw_list().items.data());
  }
  state.counters["objects"] = static_cast<double>(world.objects().size());
}

}  // namespace

BENCHMARK(busy_room)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
