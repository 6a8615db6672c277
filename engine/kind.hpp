#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tb {

class World;
struct Object;

using Handler = std::function<void(World&, Object&)>;
using PairHandler = std::function<void(World&, Object& self, Object& other)>;

struct KeyBinding {
  int code = 0;
  Handler action;
};

struct CollisionBinding {
  std::string other;  // kind name
  PairHandler action;
};

// A kind is data: its name, default look and handlers. All state lives in the
// objects, so swapping an object's kind loses nothing.
struct Kind {
  std::string name;
  std::string sprite;  // default picture; empty for an invisible kind
  double depth = 0;
  const void* row = nullptr;  // the family table row this kind was built from
  bool visible = true;        // false: never drawn (placement and logic objects)

  Handler create, early, step, draw;
  std::array<Handler, 10> timer;
  Handler press, hold, release;
  std::vector<KeyBinding> key_press, key_down;
  std::vector<CollisionBinding> collide;
};

// Runs `first`, then `then` unless `first` removed the object. Behaviours are
// composed into a kind's handler slots with this, the kind's own code last.
void chain(Handler& slot, Handler then);

template <class Row>
const Row& row(const Kind& k) {
  return *static_cast<const Row*>(k.row);
}

}  // namespace tb
