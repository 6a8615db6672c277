#pragma once
// The animations of every named screen element, by kind name, with the values
// that element uses: the folder that builds an element calls attach_listed on
// its kind instead of copying numbers. Cascades are laid out by each screen
// and are not listed here.
#include <string_view>
#include <vector>

#include "engine/kind.hpp"

namespace tb::ui {

// Attaches, in their listed order, every behaviour listed for `k.name` and
// returns how many; 0 for an element with no animation of its own. Call it
// before chaining the kind's own handlers. Path moves need their path
// (`asagi_git`, `ot_ye`, `balons`) in the world's paths before the element
// is created.
int attach_listed(Kind& k);

// A kind showing `picture` at `depth`, with the behaviours listed for `name`
// attached: the way a screen makes a named element.
Kind element(std::string_view name, std::string_view picture, double depth = 0);

// Every element name that has at least one listed behaviour.
std::vector<std::string_view> listed_elements();

}  // namespace tb::ui
