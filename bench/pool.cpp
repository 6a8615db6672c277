// How many voices a child's play keeps heard at once: ten fingers slap ten
// white keys every 20 frames for 10 s over a rhythm loop, in each voice, on
// the real play screen with the built sound bank. The pool must hold the
// peak with room to spare (engine/sound.hpp). And what the pool's loudness
// reading adds to a note's first play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/world.hpp"
#include "keyboard/keys.hpp"
#include "state/app_state.hpp"

namespace {

void ten_finger_slaps(benchmark::State& state) {
  const int voice = static_cast<int>(state.range(0));
  const int gap = static_cast<int>(state.range(1));
  const tb::LoadedAssets assets = tb::load_sounds(TB_BENCH_ASSET_OUT);
  if (!assets.sounds) {
    state.SkipWithError("no built sound bank");
    return;
  }
  int peak = 0, refused = 0, taken = 0;
  for (auto _ : state) {
    tb::Services services;
    services.sounds = assets.sounds;
    tb::World world(services);
    if (!tb::load_pictures(world, TB_BENCH_ASSET_OUT)) {
      state.SkipWithError("no built pictures");
      return;
    }
    world.trace().set_sink([&](const std::string& line) {
      if (line.ends_with(" refused")) ++refused;
      if (line.find(" took ") != std::string::npos) ++taken;
    });
    tb::register_features(world);
    world.start("arkaplan");
    world.step();
    tb::app(world).nota = voice;
    world.sound().play("davul_orta", 1, true);
    for (int f = 0; f < 600 + 300; ++f) {
      const bool slap = f < 600 && f % gap == 0;
      for (int finger = 0; slap && finger < 10; ++finger) {
        const tb::keyboard::WhiteKey& key = tb::keyboard::kWhiteKeys[static_cast<std::size_t>(finger)];
        world.input().pointer_down(finger, key.left + tb::keyboard::kWhiteWidth / 2, 450);
      }
      world.step();
      for (int finger = 0; slap && finger < 10; ++finger) world.input().pointer_up(finger);
      peak = std::max(peak, world.sound().voices_heard());
    }
  }
  state.counters["heard_peak"] = peak;
  state.counters["pool"] = tb::SoundSystem::kVoices;
  state.counters["refused"] = refused;
  state.counters["took"] = taken;
}
BENCHMARK(ten_finger_slaps)
    ->ArgNames({"voice", "gap"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 14, 1), {20, 5}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A note's first play reads its loudness ahead from its samples (decoded
// already: the voice's notes are prepared when it is chosen); later plays
// only look it up. The longest note of the bank, 4 s of stereo.
void first_play_of_a_note(benchmark::State& state) {
  const tb::LoadedAssets assets = tb::load_sounds(TB_BENCH_ASSET_OUT);
  if (!assets.sounds) {
    state.SkipWithError("no built sound bank");
    return;
  }
  const std::string_view note = "e_do";
  const std::array<std::string_view, 1> notes{note};
  assets.sounds->prepare(notes);
  for (auto _ : state) {
    state.PauseTiming();
    tb::SoundSystem sound;
    sound.attach(nullptr, assets.sounds, nullptr);
    const tb::SoundId id = sound.id(note);
    state.ResumeTiming();
    benchmark::DoNotOptimize(sound.play(id, 1, false));
  }
}
BENCHMARK(first_play_of_a_note)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
