#pragma once
// How a folder's screen elements animate: each folder keeps one table of its
// elements' behaviours (ui/behaviours.hpp) with the values each element uses,
// and makes its elements with ui::element from that table, instead of copying
// numbers. Cascades are laid out by each screen and are not tables' rows.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/kind.hpp"
#include "ui/behaviours.hpp"

namespace tb {
class World;
}

namespace tb::ui {

struct PopInStep {
  std::string_view element;
  double step;
};

// One folder's table: rows of an element name and a behaviour, attached in
// the order they were added. Path moves need their path (`asagi_git`,
// `ot_ye`, `balons`) in the world's paths before the element is created.
class Animations {
 public:
  using Names = std::initializer_list<std::string_view>;
  using Attach = std::function<void(World&, Kind&)>;

  // A behaviour that needs no world.
  Animations& add(Names names, const std::function<void(Kind&)>& attach);
  // A behaviour that names a kind or a path.
  Animations& add_named(Names names, const Attach& attach);
  Animations& pop_in(Names names, double step);
  // Invisible (yet pressable) for their first 15 frames, then opaque.
  Animations& appear_late(Names names);
  // Each side turns into the other (see swap_side).
  Animations& swap_pair(std::string_view a, const SwapSide& side_a, std::string_view b, const SwapSide& side_b);

  // Attaches every row for `k.name`, in order, and returns how many; 0 for
  // an element with no animation of its own.
  int attach(World& world, Kind& k) const;
  // Every element name with at least one row, once each.
  std::vector<std::string_view> elements() const;
  const std::vector<PopInStep>& pop_ins() const { return pop_ins_; }
  // The pop-in step of an element, or nothing when it has no pop-in.
  std::optional<double> pop_in_step(std::string_view element) const;

 private:
  struct Row {
    std::string_view element;
    Attach attach;
  };
  std::vector<Row> rows_;
  std::vector<PopInStep> pop_ins_;
};

// The one way a screen makes an element: a kind named `name` whose default
// picture is `picture` ("" for none; the kind's own code then sets one), with
// its rows of `table` attached and marked as an element. Names it asks for
// are charged to this kind. Chain the element's own handlers onto the kind it
// returns, then define it.
Kind element(World& world, const Animations& table, std::string_view name, std::string_view picture);
// The same, drawn at `depth`.
Kind element(World& world, const Animations& table, std::string_view name, std::string_view picture,
             double depth);
// An element with no animation of its own.
Kind element(World& world, std::string_view name, std::string_view picture);
Kind element(World& world, std::string_view name, std::string_view picture, double depth);

}  // namespace tb::ui
