// A seeded monkey over every room the app registers: random touches, slides,
// multi-touch, keys, display changes, connectivity, ad readiness, stops and
// trips to the background. Nothing crashes (the sanitizer build reports any
// memory or undefined-behaviour fault), the objects stay bounded, a loop
// plays on until it is stopped, a stop silences everything, and the same
// seed gives the same trace. A room joins
// the moment the app registers it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets.hpp"
#include "app/features.hpp"
#include "app/script.hpp"
#include "engine/background.hpp"
#include "engine/random.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "platform/headless/headless.hpp"
#include "platform/sdl/sound_check.hpp"

namespace {

constexpr int kFramesPerRoom = 2000;
constexpr std::size_t kMaxObjects = 5000;

// Every key the app listens to: arrows, letters, keypad 0 to 8, F1 to F9.
std::vector<int> app_keys() {
  std::vector<int> keys;
  for (int k = 37; k <= 40; ++k) keys.push_back(k);
  for (int k = 65; k <= 90; ++k) keys.push_back(k);
  for (int k = 96; k <= 104; ++k) keys.push_back(k);
  for (int k = 112; k <= 120; ++k) keys.push_back(k);
  return keys;
}

const tb::LoadedAssets& sounds() {
  static const tb::LoadedAssets loaded = tb::load_sounds(tb::asset_folder(nullptr));
  return loaded;
}

struct MonkeyRun {
  std::string trace;           // the trace and a final dump
  std::set<std::string> rooms_entered;
  std::vector<std::string> rooms_registered;
  std::size_t most_objects = 0;
  int stops = 0;
  int loop_frames = 0;  // frames a loop played through
};

MonkeyRun run_monkey(std::uint64_t seed) {
  MonkeyRun run;
  tb::HeadlessPlatform platform("");
  tb::MemoryStorage storage;
  // The bank, and the sound check's own beep as the desktop app serves it.
  tb::SoundCheckClips clips(sounds().sounds);
  platform.sounds = &clips;
  platform.mixer.set_sounds(&clips);
  if (sounds().sounds) sounds().sounds->set_users(&platform.mixer);
  tb::Services services = platform.services();
  services.storage = &storage;
  tb::World world(services, seed);
  std::ostringstream trace;
  // Loops that got a voice and were not stopped since, by name or by stopping all.
  std::set<std::string> loops;
  world.trace().set_sink([&](const std::string& l) {
    trace << l << '\n';
    if (l.find(" room ") != std::string::npos) run.rooms_entered.insert(l.substr(l.find(" room ") + 6));
    std::istringstream words(l);
    std::string frame, event, name, priority, loop, outcome;
    words >> frame >> event >> name >> priority >> loop >> outcome;
    if (event == "play" && loop == "1" && outcome != "refused") loops.insert(name);
    if (event == "stop") loops.erase(name);
    if (event == "stopall") loops.clear();
    if (event == "play" && outcome == "took") {
      std::string taken;
      words >> taken;
      EXPECT_FALSE(loops.count(taken)) << "a loop lost its voice: " << l;
    }
  });
  std::string error;
  if (!tb::load_pictures(world, tb::asset_folder(nullptr), &error)) {
    ADD_FAILURE() << error;
    return run;
  }
  tb::register_features(world);
  tb::register_sound_check(world);
  for (const auto& r : world.rooms()) run.rooms_registered.push_back(r.name);
  world.start(tb::kStartRoom);

  tb::Random monkey(seed * 7919 + 1);
  const std::vector<int> keys = app_keys();
  std::set<int> keys_down;
  std::array<bool, tb::Input::kPointers> down{};
  bool away = false;
  const int frames = kFramesPerRoom * static_cast<int>(run.rooms_registered.size());
  auto room_of = [&run](int f) {
    return run.rooms_registered[static_cast<std::size_t>(f / kFramesPerRoom) % run.rooms_registered.size()];
  };
  for (int f = 1; f <= frames; ++f) {
    tb::Input& in = world.input();
    // An app that ended (the exit screen) is opened again, on the next room.
    if (world.ended()) {
      world.start(room_of(f + kFramesPerRoom));
    }
    // Now and then straight to the next registered room, so every one is visited.
    if (f % kFramesPerRoom == 0) world.goto_room(room_of(f));
    int p = monkey.below(tb::Input::kPointers);
    switch (monkey.below(12)) {
      case 0:
      case 1: {  // a touch on something, or anywhere
        if (down[p]) break;
        double x = monkey.unit() * 820 - 10, y = monkey.unit() * 500 - 10;
        std::vector<const tb::Object*> targets;
        for (const auto& o : world.objects())
          if (o->active && !o->removed && !world.hit_area(*o).empty()) targets.push_back(o.get());
        if (!targets.empty() && monkey.below(3) > 0) {
          tb::Rect a = world.hit_area(*targets[static_cast<std::size_t>(monkey.below(static_cast<int>(targets.size())))]);
          x = a.cx();
          y = a.cy();
        }
        in.pointer_down(p, x, y);
        down[p] = true;
        break;
      }
      case 2:
      case 3:  // a slide of a held pointer
        if (down[p]) in.pointer_move(p, in.pointer(p).x + monkey.unit() * 80 - 40, in.pointer(p).y + monkey.unit() * 60 - 30);
        break;
      case 4:
        if (down[p]) in.pointer_up(p), down[p] = false;
        break;
      case 5: {
        int k = keys[static_cast<std::size_t>(monkey.below(static_cast<int>(keys.size())))];
        if (keys_down.insert(k).second) in.key_down(k);
        else in.key_up(k), keys_down.erase(k);
        break;
      }
      case 6:
        if (monkey.below(20) == 0) {
          static constexpr int sizes[][2] = {{800, 480}, {1920, 1080}, {1080, 1920}, {320, 240}, {2560, 1600}, {1, 1}};
          const auto& s = sizes[monkey.below(6)];
          platform.device.width = s[0];
          platform.device.height = s[1];
        }
        break;
      case 7:
        if (monkey.below(10) == 0) platform.device.online = !platform.device.online;
        if (monkey.below(10) == 0) platform.ads.set_fill(!platform.ads.fill());
        break;
      case 8:
        if (monkey.below(40) == 0) {  // the app goes to the background or comes back
          away = !away;
          if (away) {
            tb::went_to_background(in, &platform.mixer);
            down = {};
            keys_down.clear();
          } else {
            tb::came_to_foreground(&platform.mixer);
          }
        }
        break;
      default: break;
    }
    world.run_handlers();
    world.finish_frame();
    platform.mix_frame();
    // A loop started plays on, in the engine and in the mixer, until it is stopped.
    run.loop_frames += loops.empty() ? 0 : 1;
    for (const std::string& loop : loops) {
      EXPECT_TRUE(world.playing(loop)) << loop << " at frame " << f;
      if (auto found = clips.find(loop)) {
        EXPECT_TRUE(platform.mixer.holds(clips.samples(found->clip).samples)) << loop << " at frame " << f;
      }
    }
    run.most_objects = std::max(run.most_objects, world.objects().size());
    EXPECT_LE(world.objects().size(), kMaxObjects) << "frame " << f;
    if (monkey.below(150) == 0) {  // a stop of every sound leaves nothing sounding
      ++run.stops;
      world.stop_all();
      EXPECT_EQ(world.sound().voices_in_use(), 0) << "frame " << f;
      if (!away) {
        platform.mix_frame();  // the stops reach the mixer and their fades end
        EXPECT_EQ(platform.mixer.sounding(), 0) << "frame " << f;
      }
    }
  }
  tb::dump_objects(world, trace);
  run.trace = trace.str();
  return run;
}

class Monkey : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, VisitsEveryRoomWithoutFaultsAndRepeatsItself) {
  MonkeyRun first = run_monkey(GetParam());
  ASSERT_FALSE(first.rooms_registered.empty());
  for (const auto& room : first.rooms_registered) EXPECT_TRUE(first.rooms_entered.count(room)) << room;
  EXPECT_GT(first.stops, 0);
  EXPECT_GT(first.loop_frames, 0) << "no loop was started to check";
  MonkeyRun second = run_monkey(GetParam());
  EXPECT_EQ(first.trace, second.trace);
  // For comparing two builds' runs (scripts/traces): the trace kept in a file.
  if (const char* dir = std::getenv("TB_MONKEY_TRACE_DIR"))
    std::ofstream(std::string(dir) + "/monkey_" + std::to_string(GetParam()) + ".txt") << first.trace;
  RecordProperty("most_objects", static_cast<int>(first.most_objects));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1u, 2u, 3u, 20261224u));

}  // namespace
