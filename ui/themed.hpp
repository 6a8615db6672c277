#pragma once
// Looks chosen by the theme, and a look that a handler sets in every frame.
#include <array>
#include <string_view>

#include "engine/handles.hpp"
#include "engine/number.hpp"

namespace tb {
class World;
struct Object;
}  // namespace tb

namespace tb::ui {

// The pictures of themes 1 to 4, by name in the tables and as handles once resolved.
using ThemedLooks = std::array<std::string_view, 4>;
using ThemedPictures = std::array<Picture, 4>;

// The look of `temas` 1 to 4, or none (the look stays) for any other value.
template <class Look>
Look themed(const std::array<Look, 4>& looks, double temas) {
  for (std::size_t i = 0; i < looks.size(); ++i)
    if (same(temas, static_cast<double>(i + 1))) return looks[i];
  return {};
}

// Sets the look (frame 0, speed 1) of `temas` 1 to 4 from `looks`; any other
// value leaves the look as it is.
void set_themed(World& world, Object& o, const ThemedPictures& looks);

// Shows `picture` keeping the animation frame and speed; nothing changes
// when it already shows, so a look set in every frame still animates. No
// picture leaves the look as it is.
void keep_look(World& world, Object& o, Picture picture);

}  // namespace tb::ui
