// The worst frame of a play session: every rhythm button pressed in turn
// (each press starts its loop) and every locked button of the play screen
// (each opens the unlock offer, whose opening plays its clap), with the
// generated bank and a mixer fed as a sound device feeds it, in real time at
// 60 frames a second. The argument says how the bank decodes: 0 as headless
// runs do (a clip played before it is ready is decoded whole in its frame),
// 1 as the desktop does (a worker, and such a clip starts from its first
// block while the worker decodes the rest).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>
#include <vector>

#include "ads/extras.hpp"
#include "app/assets.hpp"
#include "app/features.hpp"
#include "engine/mixer.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "rhythm/selector.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);

// Renders 256-frame buffers at the device's pace until told to stop.
class DeviceThread {
 public:
  explicit DeviceThread(tb::Mixer& mixer)
      : thread_([this, &mixer] {
          std::vector<float> out(2 * 256);
          const auto period = std::chrono::microseconds(256 * 1000000 / tb::kSampleRate);
          for (auto next = Clock::now(); !stop_.load(); next += period) {
            mixer.render(out.data(), 256);
            std::this_thread::sleep_until(next + period);
          }
        }) {}
  ~DeviceThread() {
    stop_.store(true);
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The calling thread's own CPU time: what a frame costs, apart from the
// time the shared machine gave to other threads meanwhile.
double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Worst {
  double any = 0, rhythm = 0, offer = 0;  // wall time
  double cpu = 0, rhythm_cpu = 0, offer_cpu = 0;
  std::vector<double> all;
};

void play_session(benchmark::State& state) {
  const bool worker = state.range(0) != 0;
  Worst worst;
  for (auto _ : state) {
    tb::LoadedAssets assets = tb::load_sounds(TB_BENCH_ASSET_OUT, worker);
    if (!assets.sounds) {
      state.SkipWithError("no generated bank");
      return;
    }
    tb::Mixer mixer(assets.sounds);
    assets.sounds->set_users(&mixer);
    tb::MemoryStorage storage;
    tb::FixedDevice device;
    tb::Services services;
    services.storage = &storage;
    services.audio = &mixer;
    services.sounds = assets.sounds;
    services.device = &device;
    tb::World world(services, 1);
    if (!tb::load_pictures(world, TB_BENCH_ASSET_OUT)) {
      state.SkipWithError("no built pictures");
      return;
    }
    tb::register_features(world);
    world.start("arkaplan");
    DeviceThread device_thread(mixer);
    auto next = Clock::now();
    // Runs `n` paced frames; each one's time goes to `worst` and, when
    // given, to `also` (wall) and `also_cpu`.
    auto frames = [&](int n, double* also, double* also_cpu) {
      for (int i = 0; i < n; ++i) {
        std::this_thread::sleep_until(next);
        next += kFrame;
        const auto start = Clock::now();
        const double cpu_start = thread_cpu_ms();
        world.step();
        const double cpu = thread_cpu_ms() - cpu_start;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        worst.all.push_back(ms);
        worst.any = std::max(worst.any, ms);
        worst.cpu = std::max(worst.cpu, cpu);
        if (also) *also = std::max(*also, ms);
        if (also_cpu) *also_cpu = std::max(*also_cpu, cpu);
      }
    };
    auto tap = [&](std::string_view kind, double* also, double* also_cpu) {
      const tb::Object* o = world.first(kind);
      if (!o) return false;
      const tb::Point at = world.touch_point(*o);
      world.input().pointer_down(0, at.x, at.y);
      frames(1, also, also_cpu);
      world.input().pointer_up(0);
      return true;
    };
    state.PauseTiming();
    frames(60, nullptr, nullptr);  // the screen's entry: the voice's notes prepared
    state.ResumeTiming();
    for (const tb::rhythm::RhythmButton& b : tb::rhythm::kRhythmButtons) {
      if (b.lock) continue;
      tap(b.kind, &worst.rhythm, &worst.rhythm_cpu);
      frames(30, &worst.rhythm, &worst.rhythm_cpu);
    }
    for (const tb::ads::Extra& e : tb::ads::kExtras) {
      double* o = &worst.offer;
      double* oc = &worst.offer_cpu;
      if (!tap(e.locked_button, o, oc)) continue;  // the themes' buttons are on the theme picker
      frames(80, o, oc);
      if (!tap(tb::ads::kDecline, o, oc)) tap(tb::ads::kOk, o, oc);
      frames(10, o, oc);
    }
  }
  std::vector<double> sorted = worst.all;
  std::sort(sorted.begin(), sorted.end());
  state.counters["worst_frame_ms"] = worst.any;
  state.counters["worst_rhythm_press_ms"] = worst.rhythm;
  state.counters["worst_offer_ms"] = worst.offer;
  state.counters["worst_frame_cpu_ms"] = worst.cpu;
  state.counters["worst_rhythm_press_cpu_ms"] = worst.rhythm_cpu;
  state.counters["worst_offer_cpu_ms"] = worst.offer_cpu;
  state.counters["median_frame_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  state.counters["frames"] = double(sorted.size());
}

}  // namespace

BENCHMARK(play_session)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
