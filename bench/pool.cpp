// How many voices a child's play keeps heard at once: ten fingers slap ten
// white keys every 20 frames for 10 s over a rhythm loop, in each voice, on
// the real play screen with the built sound bank. The pool must hold the
// peak with room to spare (engine/sound.hpp). And what the pool's loudness
// reading adds to a note's first play, and what one play request costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/mixer.hpp"
#include "engine/world.hpp"
#include "keyboard/keys.hpp"
#include "keyboard/voice_table.hpp"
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

// One play request from a handler to the mixer's queue: a note of the piano
// voice, measured already, one request a frame (which keeps some half of the
// pool in use, as the notes ring out). The argument says
// whether a trace sink listens. The audio thread's side is a one-frame
// render every 256 requests, enough to keep the queue from filling.
void play_request(benchmark::State& state) {
  const tb::LoadedAssets assets = tb::load_sounds(TB_BENCH_ASSET_OUT);
  if (!assets.sounds) {
    state.SkipWithError("no built sound bank");
    return;
  }
  tb::Mixer mixer(assets.sounds);
  assets.sounds->set_users(&mixer);
  tb::Services services;
  services.sounds = assets.sounds;
  services.audio = &mixer;
  tb::World world(services);
  std::size_t lines = 0;
  if (state.range(0)) world.trace().set_sink([&lines](const std::string& line) { lines += line.size(); });
  const std::vector<std::string_view> names = tb::keyboard::voice_samples(1);
  assets.sounds->prepare(names);
  std::vector<tb::SoundId> notes;
  for (std::string_view n : names) notes.push_back(world.sound().id(n));
  std::array<float, 2> out{};
  std::int64_t frame = 0;
  auto request = [&] {
    world.sound().set_frame(++frame);
    world.play(notes[static_cast<std::size_t>(frame) % notes.size()], 1, false);
    if (frame % 256 == 0) mixer.render(out.data(), 1);
  };
  for (int i = 0; i < 2 * tb::SoundSystem::kVoices; ++i) request();
  for (auto _ : state) request();
  benchmark::DoNotOptimize(lines);
  state.counters["pool_in_use"] = world.sound().voices_in_use();
}
BENCHMARK(play_request)->ArgName("sink")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
