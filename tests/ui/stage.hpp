#pragma once
// One element on an otherwise empty screen, updated frame by frame. The
// element is placed when the screen is entered (frame 0), so update n of the
// element runs in frame n.
#include <functional>
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace tb::test {

struct Stage {
  World world;

  explicit Stage(std::uint64_t seed = 1) : world(Services{}, seed) {
    // A 100x100 picture centred on its origin, and a 120-frame strip.
    world.sprites().add({"box", 100, 100, 50, 50, 1, {}, {}, {}});
    world.sprites().add({"strip", 10, 10, 5, 5, 120, {}, {}, {}});
  }
  Kind& kind(const std::string& name, const std::string& sprite = "box") {
    Kind k;
    k.name = name;
    k.sprite = sprite;
    world.define(std::move(k));
    return world.edit_kind(name);
  }
  // Enters a screen holding one element of `kind` and returns it.
  Object& place(const std::string& kind, double x = 400, double y = 240) {
    world.define_room({"stage", {{kind, x, y}}});
    world.start("stage");
    return *world.objects().front();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  // Runs frames 1..n, calling `look` after each with the frame number.
  void run(int n, const std::function<void(int)>& look) {
    for (int f = 1; f <= n; ++f) {
      world.step();
      look(f);
    }
  }
  bool drawn() const { return !world.draw_list().items.empty(); }
};

}  // namespace tb::test
