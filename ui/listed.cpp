/*
 * Stores pairs of an element name and an attaching function, then replays the matching ones onto a
 * kind when that element is made. The add calls return the table so they can be strung together,
 * and the element functions create the kind, set its picture and run its rows. Names are kept as
 * views, so their text must outlive the table.
 */
#include "ui/listed.hpp"

#include <algorithm>
#include <string>

#include "engine/world.hpp"

namespace tb::ui {

Animations& Animations::add(Names names, const std::function<void(Kind&)>& attach) {
  return add_named(names, [attach](World&, Kind& k) { attach(k); });
}

Animations& Animations::add_named(Names names, const Attach& attach) {
  for (auto n : names) rows_.push_back({n, attach});
  return *this;
}

Animations& Animations::pop_in(Names names, double step) {
  // Recorded apart from the row because a row's function hides its step; pop_in_step reads this
  // list.
  for (auto n : names) pop_ins_.push_back({n, step});
  return add(names, [step](Kind& k) { ui::pop_in(k, step); });
}

Animations& Animations::appear_late(Names names) {
  return add(names, [](Kind& k) { delayed_appearance(k); });
}

Animations& Animations::swap_pair(std::string_view a, const SwapSide& side_a, std::string_view b,
                                  const SwapSide& side_b) {
  // The partner's name is only stored here and is looked up when the row is attached.
  add_named({a}, [side_a, b](World& w, Kind& k) { swap_side(w, k, side_a, b); });
  return add_named({b}, [side_b, a](World& w, Kind& k) { swap_side(w, k, side_b, a); });
}

int Animations::attach(World& world, Kind& k) const {
  int n = 0;
  for (const auto& row : rows_)
    if (row.element == k.name) {
      row.attach(world, k);
      ++n;
    }
  return n;
}

std::vector<std::string_view> Animations::elements() const {
  std::vector<std::string_view> names;
  // Names come out in the order they were first added.
  for (const auto& row : rows_)
    if (std::find(names.begin(), names.end(), row.element) == names.end()) names.push_back(row.element);
  return names;
}

std::optional<double> Animations::pop_in_step(std::string_view element) const {
  // If a name was added twice, the first step is returned.
  for (const auto& row : pop_ins_)
    if (row.element == element) return row.step;
  return std::nullopt;
}

Kind element(World& world, std::string_view name, std::string_view picture) {
  Kind k = world.new_kind(std::string(name));
  k.sprite = std::string(picture);
  k.element = true;
  return k;
}

Kind element(World& world, std::string_view name, std::string_view picture, double depth) {
  Kind k = element(world, name, picture);
  k.depth = depth;
  return k;
}

Kind element(World& world, const Animations& table, std::string_view name, std::string_view picture) {
  Kind k = element(world, name, picture);
  table.attach(world, k);
  return k;
}

Kind element(World& world, const Animations& table, std::string_view name, std::string_view picture,
             double depth) {
  Kind k = element(world, table, name, picture);
  // Set after the rows have run, so this depth wins over one set by a row.
  k.depth = depth;
  return k;
}

}  // namespace tb::ui
