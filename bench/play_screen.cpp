// One frame of the play screen as a child plays it: the keyboard surface and
// black keys drawn, a key pressed every fourth frame (a highlight and a note
// each), two black keys held.
#include <benchmark/benchmark.h>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/world.hpp"

namespace {

void play_screen(benchmark::State& state) {
  tb::World world;
  if (!tb::load_pictures(world, TB_BENCH_ASSET_OUT)) {
    state.SkipWithError("no built pictures");
    return;
  }
  tb::register_features(world);
  world.start("arkaplan");
  constexpr int kCodes[] = {96, 37, 38, 40, 39, 97, 98, 99, 112, 114, 116};
  world.input().key_down(113);
  world.input().key_down(117);
  int n = 0;
  for (auto _ : state) {
    const int code = kCodes[(n / 4) % std::size(kCodes)];
    const bool press = n % 4 == 0;
    if (press) world.input().key_down(code);
    world.step();
    if (press) world.input().key_up(code);
    ++n;
    benchmark::DoNotOptimize(world.draw_list().items.data());
  }
  state.counters["objects"] = static_cast<double>(world.objects().size());
  state.counters["drawn"] = static_cast<double>(world.draw_list().items.size());
}

}  // namespace

BENCHMARK(play_screen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
