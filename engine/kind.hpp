#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handles.hpp"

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
  std::string other;  // kind name, from the tables
  PairHandler action;
  KindId other_id{};  // resolved at registration
};

// A kind is data: its name, default look and handlers. All state lives in the
// objects, so swapping an object's kind loses nothing.
struct Kind {
  std::string name;
  std::string sprite;  // default picture's name; empty for an invisible kind
  Picture picture;     // the default picture, resolved at registration
  double depth = 0;
  const void* row = nullptr;  // the family table row this kind was built from
  bool visible = true;        // false: never drawn (placement and logic objects)
  bool element = false;       // made by ui::element, with its folder's animations

  Handler create, early, step, draw;
  std::array<Handler, kTimers> timer;
  // The behaviour that claimed each timer slot (empty: none).
  std::array<std::string_view, kTimers> timer_claims{};
  Handler press, hold, release;
  std::vector<KeyBinding> key_press, key_down;
  std::vector<CollisionBinding> collide;
};

// A named point of a section where another section adds to a kind as it is
// built: the screen's composition passes it in, so no folder edits another's
// kinds after they are defined. An empty hook adds nothing.
using KindHook = std::function<void(World&, Kind&)>;
inline void apply(const KindHook& hook, World& world, Kind& k) {
  if (hook) hook(world, k);
}

// Runs `first`, then `then` unless `first` removed the object. Behaviours are
// composed into a kind's handler slots with this, the kind's own code last.
void chain(Handler& slot, Handler then);

// The timer slot `slot` of the kind, claimed by `by` (a behaviour's name, a
// string that outlives the kind). Throws std::logic_error naming the kind,
// the slot and both claimants when another one claimed it already.
Handler& claim_timer(Kind& k, int slot, std::string_view by);

template <class Row>
const Row& row(const Kind& k) {
  return *static_cast<const Row*>(k.row);
}

}  // namespace tb
