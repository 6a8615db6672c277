// The desktop sound path: what one device buffer of a full mix costs, and how
// long a touch takes to be heard inside the app (a fake clock drives the
// frame loop's ticks, the pacer and the audio callbacks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/frame.hpp"
#include "engine/mixer.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "engine/pacer.hpp"

namespace {

constexpr std::size_t kBuffer = 256;

// `notes` tones of different pitch and length and a blip, made here.
class Tones : public tb::MemorySounds {
 public:
  explicit Tones(int notes) {
    for (int n = 0; n < notes; ++n) {
      double hz = 220.0 * std::pow(2.0, (n % 48) / 12.0);
      std::size_t frames = 24000 + 997 * static_cast<std::size_t>(n % 32);
      std::vector<std::int16_t> c;
      for (std::size_t i = 0; i < frames; ++i)
        c.insert(c.end(), 2, static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hz * i / 48000)));
      add("note" + std::to_string(n), std::move(c));
    }
    std::vector<std::int16_t> blip;
    for (int i = 0; i < 2400; ++i)
      blip.insert(blip.end(), 2, static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / 48000.0)));
    add("blip", std::move(blip));
  }
};

// A screen whose touch arrives at the next pump and lifts after its frame.
class Touchscreen : public tb::FramePlatform {
 public:
  bool touch = false;
  tb::Events pump(tb::World& world) override {
    tb::Events events;
    if (lift_) world.input().pointer_up(0);
    lift_ = false;
    if (touch) {
      world.input().pointer_down(0, 50, 50);
      events.pressed = true;
      touch = false;
      down_ = true;
    }
    return events;
  }
  void present(const tb::DrawList&) override {}
  void frame_done() override {
    lift_ = down_;
    down_ = false;
  }

 private:
  bool down_ = false, lift_ = false;
};

// Every voice of the pool sounding: steady, and with every voice's level
// ramping under words that start and stop again every 1536 frames (each
// ramp lasts 1440).
void mixer_buffer_full_pool(benchmark::State& state) {
  const bool ramping = state.range(0) != 0;
  Tones tones(tb::Mixer::kVoices);
  tb::Mixer mixer(&tones);
  for (int v = 1; v < tb::Mixer::kVoices; ++v) mixer.start_voice(v, "note" + std::to_string(v), true);
  std::vector<float> out(2 * kBuffer);
  int buffers = 0;
  for (auto _ : state) {
    if (ramping && buffers % 6 == 0) {
      if (buffers % 12 == 0) mixer.start_voice(0, "note0", true, true);
      else mixer.stop_voice(0);
    }
    ++buffers;
    mixer.render(out.data(), kBuffer);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = tb::Mixer::kVoices;
  state.counters["buffer_ms"] = 1000.0 * kBuffer / tb::kSampleRate;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kBuffer));
}
BENCHMARK(mixer_buffer_full_pool)->ArgName("ramping")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Touches spread evenly over the frame period, each in its own quiet moment;
// for each, the time from the touch to the first non-silent sample written.
void touch_to_sound_latency(benchmark::State& state) {
  const int touches = static_cast<int>(state.range(0));
  const double period = tb::FramePacer::kPeriod;
  const double buffer = static_cast<double>(kBuffer) / tb::kSampleRate;
  std::vector<double> latencies;
  for (auto _ : state) {
    latencies.clear();
    Tones tones(0);
    tb::Mixer mixer(&tones);
    tb::Services services;
    services.audio = &mixer;
    services.sounds = &tones;
    tb::World world(services);
    world.sprites().add({"pad", 100, 100, 0, 0, 1, {}, {}, {}});
    tb::Kind pad;
    pad.name = "pad";
    pad.sprite = "pad";
    pad.press = [](tb::World& w, tb::Object&) { w.sound().play("blip", 1, false); };
    world.define(pad);
    world.define_room({"r", {{"pad", 0, 0}}});
    world.start("r");

    double clock = 0;
    tb::FramePacer pacer([&clock] { return clock; });
    Touchscreen screen;
    tb::FrameLoop loop(world, screen, pacer);
    loop.tick();  // the grid starts at 0
    double next_callback = 0.37 * buffer;  // the device runs on its own phase
    bool waiting = false;
    double touched = 0;
    int done = 0;
    std::vector<float> out(2 * kBuffer);
    const double inf = std::numeric_limits<double>::infinity();
    while (done < touches) {
      // Touch i lands in frame slot 30 i + 30 at an even share of the period.
      double next_touch = waiting ? inf : (30.0 * done + 30) * period +
                                              (done + 0.5) / touches * period;
      double next_frame = clock + pacer.until_due();
      double t = std::min({next_touch, next_frame, next_callback});
      clock = std::max(clock, t);
      if (t == next_touch) {
        // The event wakes the platform, which ticks at once.
        screen.touch = true;
        waiting = true;
        touched = t;
        loop.tick();
      } else if (t == next_frame) {
        loop.tick();
      } else {
        mixer.render(out.data(), kBuffer);
        next_callback += buffer;
        if (!waiting) continue;
        auto loud = std::find_if(out.begin(), out.end(), [](float s) { return s != 0; });
        if (loud == out.end()) continue;
        double at = t + static_cast<double>((loud - out.begin()) / 2) / tb::kSampleRate;
        latencies.push_back(at - touched);
        waiting = false;
        ++done;
      }
    }
  }
  std::sort(latencies.begin(), latencies.end());
  state.counters["median_ms"] = 1000 * latencies[latencies.size() / 2];
  state.counters["worst_ms"] = 1000 * latencies.back();
  state.counters["goal_worst_ms"] = 1000 * (period + buffer);
}
BENCHMARK(touch_to_sound_latency)->Arg(240)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
