#pragma once
// The animations of every named screen element, by kind name, with the values
// that element uses. A screen makes each of its elements with ui::element,
// which attaches them, instead of copying numbers. Cascades are laid out by
// each screen and are not listed here.
#include <string_view>
#include <vector>

#include "engine/kind.hpp"

namespace tb {
class World;
}

namespace tb::ui {

// The one way a screen makes an element: a kind named `name` whose default
// picture is `picture` ("" for none; the kind's own code then sets one), with
// every animation listed for `name` attached and marked as an element. Names
// it asks for are charged to this kind. Chain the element's own handlers
// onto the kind it returns, then define it.
Kind element(World& world, std::string_view name, std::string_view picture);
// The same, drawn at `depth`.
Kind element(World& world, std::string_view name, std::string_view picture, double depth);

// Attaches, in their listed order, every behaviour listed for `k.name` and
// returns how many; 0 for an element with no animation of its own. Call it
// before chaining the kind's own handlers. Path moves need their path
// (`asagi_git`, `ot_ye`, `balons`) in the world's paths before the element
// is created.
int attach_listed(World& world, Kind& k);

// Every element name that has at least one listed behaviour.
std::vector<std::string_view> listed_elements();

}  // namespace tb::ui
