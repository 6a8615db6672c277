/*
 * Drives the play screen one frame at a time, so that a test can press codes or touch objects and
 * then read what sounded and what was drawn. The constructor loads the pictures, hooks the trace
 * and registers the features; enter() must start a room before any stepping. Input set between
 * steps is seen by the next frames() call. Results come from the collected trace, which played()
 * and stopped() parse, or from the current draw list. A second room, arkaplan_cal, copies arkaplan
 * with `cal` in place of `cal1`, so one test body can run against both players.
 */
#pragma once
// The play screen on a headless world with the built pictures, driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/features.hpp"
#include "engine/catalogue.hpp"
#include "engine/standins.hpp"
#include "engine/world.hpp"
#include "state/app_state.hpp"

namespace tb::test {

// `storage` must stay declared before `world`, whose initialiser passes its address on. The trace
// sink captures `this`, so the object has to stay where it was built.
struct PlayScreen {
  MemoryStorage storage;
  World world;
  std::vector<std::string> trace;

  static Services services(MemoryStorage& s, const SoundSource* sounds, AudioOut* audio, AdService* ads) {
    Services out;
    out.storage = &s;
    out.sounds = sounds;
    out.audio = audio;
    out.ads = ads;
    return out;
  }

  // `files` are settings files present before the app starts.
  explicit PlayScreen(std::vector<std::pair<std::string, std::string>> files = {},
                      std::uint64_t seed = 1, const SoundSource* sounds = nullptr, AudioOut* audio = nullptr,
                      AdService* ads = nullptr)
      : world(services(storage, sounds, audio, ads), seed) {
    for (auto& [name, text] : files) storage.files[name] = text;
    std::string error;
    if (!art::read_catalogue(art::art_folder(TB_TEST_ASSET_OUT), world.sprites(), &error))
      ADD_FAILURE() << "no built pictures: " << error;
    world.trace().set_sink([this](const std::string& l) { trace.push_back(l); });
    register_features(world);
    // The same screen with the other key-code player, for comparing the two.
    Room other = *world.find_room("arkaplan");
    for (auto& p : other.objects)
      if (p.kind == "cal1") p.kind = "cal";
    other.name = "arkaplan_cal";
    world.define_room(other);
  }

  void enter(const char* room = "arkaplan") { world.start(room); }
  void voice(int v) { app(world).nota = v; }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.step();
  }

  // Sample names played (stopped) since the start or the last forget(), in order.
  std::vector<std::string> played() { return events("play "); }
  std::vector<std::string> stopped() { return events("stop "); }
  void forget() { trace.clear(); }

  Object& one(const char* kind) {
    Object* o = world.first(kind);
    if (!o) throw std::runtime_error(std::string("no ") + kind);
    return *o;
  }
  std::string picture(const char* kind) {
    const Sprite* s = one(kind).look.sprite;
    return s ? s->name : "";
  }
  void touch_down(int pointer, const char* kind) {
    const Point at = world.touch_point(one(kind));
    world.input().pointer_down(pointer, at.x, at.y);
  }
  // Pictures drawn this frame at (x, y).
  std::vector<std::string> drawn_at(double x, double y) const {
    std::vector<std::string> names;
    for (const auto& item : world.draw_list().items)
      if (item.x == x && item.y == y && item.sprite) names.push_back(item.sprite->name);
    return names;
  }
  int drawn(const std::string& name) const {
    return static_cast<int>(std::count_if(world.draw_list().items.begin(), world.draw_list().items.end(),
                                          [&](const DrawItem& i) { return i.sprite && i.sprite->name == name; }));
  }

 private:
  // A line is a frame number, an event word and a name: for "12 play mey_do" the space is at 2,
  // the compare starts at 3 and "mey_do" is kept. The trailing space in `what` makes the event
  // match as a whole word.
  std::vector<std::string> events(const std::string& what) {
    std::vector<std::string> out;
    for (const auto& line : trace) {
      auto at = line.find(' ');
      if (line.compare(at + 1, what.size(), what) != 0) continue;
      std::string rest = line.substr(at + 1 + what.size());
      out.push_back(rest.substr(0, rest.find(' ')));
    }
    return out;
  }
};

using Samples = std::vector<std::string>;

}  // namespace tb::test
