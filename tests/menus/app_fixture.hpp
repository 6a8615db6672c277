#pragma once
// The whole app on a headless world with the built pictures: settings files
// in memory, a device whose facts a test sets, the trace kept by frame.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/features.hpp"
#include "engine/catalogue.hpp"
#include "engine/number.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"
#include "state/settings.hpp"

namespace tb::test {

using Files = std::vector<std::pair<std::string, std::string>>;

inline std::string setting(double v) { return "[Score]\nScore2=" + format_number(v) + "\n"; }

// The language was chosen on an earlier run.
inline Files later_start() { return {{"gecx.ini", setting(1)}}; }

struct App {
  MemoryStorage storage;
  FixedDevice device;
  World world;
  std::vector<std::string> trace;

  static Services services(Storage& s, FixedDevice& d) {
    Services out;
    out.storage = &s;
    out.device = &d;
    return out;
  }

  // `disk`, when given, stands in for the settings files in memory.
  explicit App(const Files& files = {}, std::uint64_t seed = 1, Storage* disk = nullptr)
      : world(services(disk ? *disk : storage, device), seed) {
    for (const auto& [name, text] : files) storage.files[name] = text;
    std::string error;
    if (!art::read_catalogue(art::art_folder(TB_TEST_ASSET_OUT), world.sprites(), &error))
      ADD_FAILURE() << "no built pictures: " << error;
    world.trace().set_sink([this](const std::string& l) { trace.push_back(l); });
    register_features(world);
  }

  void start(const std::string& room = kStartRoom) { world.start(room); }
  void frames(int n = 1) {
    for (int i = 0; i < n && !world.ended(); ++i) world.step();
  }
  // Runs frames until frame `f` has run.
  void run_to(std::int64_t f) {
    while (world.frame() < f && !world.ended()) world.step();
  }

  // Pointer 0; each takes effect at the start of the next frame.
  void down(double x, double y) { world.input().pointer_down(0, x, y); }
  void move(double x, double y) { world.input().pointer_move(0, x, y); }
  void up() { world.input().pointer_up(0); }
  Rect area(const std::string& kind) { return world.hit_area(one(kind)); }
  void down_on(const std::string& kind) {
    Rect r = area(kind);
    down(r.cx(), r.cy());
  }
  // Down in the next frame, up in the one after.
  void tap(const std::string& kind) {
    down_on(kind);
    frames();
    up();
    frames();
  }

  Object& one(const std::string& kind) {
    Object* o = world.first(kind);
    if (!o) throw std::runtime_error("no " + kind + " at frame " + std::to_string(world.frame()));
    return *o;
  }
  int count(const std::string& kind) const { return world.count(kind); }
  std::string picture(const std::string& kind) {
    const Sprite* s = one(kind).look.sprite;
    return s ? s->name : "";
  }

  // Trace lines whose event starts with one of `events` ("room", "save"...).
  std::vector<std::string> lines(std::initializer_list<std::string> events) const {
    std::vector<std::string> out;
    for (const auto& l : trace) {
      auto at = l.find(' ');
      for (const auto& e : events)
        if (l.compare(at + 1, e.size(), e) == 0) {
          out.push_back(l);
          break;
        }
    }
    return out;
  }
  // The frame of the first trace line reading exactly `event` after its frame.
  std::optional<std::int64_t> frame_of(const std::string& event) const {
    for (const auto& l : trace) {
      auto at = l.find(' ');
      if (l.substr(at + 1) == event) return std::stoll(l.substr(0, at));
    }
    return std::nullopt;
  }
  // The value a settings file holds; nothing when there is no file.
  std::optional<double> stored(const std::string& name) {
    if (!storage.files.count(name)) return std::nullopt;
    return read_setting(world, name, kSettingsSection, kSettingsKey, -1);
  }
};

}  // namespace tb::test
