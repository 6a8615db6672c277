#pragma once
// A small world with plain test pictures, for driving frames by hand.
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace tb::test {

struct Harness {
  World world;
  std::vector<std::string> trace;  // "FRAME EVENT" lines
  std::vector<std::string> log;    // what handlers record

  explicit Harness(Services s = {}, std::uint64_t seed = 1) : world(s, seed) {
    world.trace().set_sink([this](const std::string& l) { trace.push_back(l); });
    // A 100x100 picture centred on its origin, and a 4-frame strip.
    world.sprites().add({"box", 100, 100, 50, 50, 1, {}, {}, {}});
    world.sprites().add({"strip", 10, 10, 0, 0, 4, {}, {}, {}});
    world.define_room({"empty", {}});
  }
  // Records "FRAME TAG" into the log.
  Handler note(std::string tag) {
    return [this, tag](World& w, Object&) { log.push_back(std::to_string(w.frame()) + ' ' + tag); };
  }
  Kind& kind(std::string name, std::string sprite = "box") {
    Kind k;
    k.name = name;
    k.sprite = std::move(sprite);
    world.define(std::move(k));
    return world.edit_kind(name);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
};

}  // namespace tb::test
