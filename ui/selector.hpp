#pragma once
// What the rhythm and voice selector families share: their looks by theme,
// the look changes of a press, and the burst of selection particles.
#include <array>
#include <string_view>
#include <vector>

#include "engine/world.hpp"
#include "ui/themed.hpp"

namespace tb::ui {

// Selector buttons draw here: in front of the selection glows (8), behind the
// particles and the rhythm ring.
inline constexpr double kSelectorDepth = 7;

// Themed buttons take their looks by `temas`; plain ones the theme-1 looks.
enum class SelectorFamily { themed, plain };

// The names of a family's looks: themed ones follow `temas`, plain ones are
// the theme-1 pictures whatever the theme.
struct SelectorLookNames {
  ThemedLooks unselected, selected;
  std::string_view plain_unselected, plain_selected;
};

// The same looks as handles.
struct SelectorLooks {
  ThemedPictures unselected, selected;
  Picture plain_unselected, plain_selected;
  static SelectorLooks resolve(World& world, const SelectorLookNames& names);
};

// A themed look change: only the sprite changes, the animation frame and
// speed stay; no picture leaves the look as it is.
void set_sprite(World& world, Object& o, Picture picture);
// A plain look change: the sprite from animation frame 0 at speed 1.
void set_plain(World& world, Object& o, Picture picture);

// Every active instance of each of `kinds` but `except`.
template <class F>
void each_other(World& world, const std::vector<KindId>& kinds, const Object& except, F&& f) {
  for (KindId k : kinds)
    world.each(k, [&](Object& o) {
      if (&o != &except) f(o);
    });
}

// Fifteen particles of `particle` at the offsets a burst rises from, in order
// (the first five twice, then a second row a little higher).
struct Offset {
  double dx, dy;
};
inline constexpr std::array<Offset, 15> kBurstOffsets{{
    {-40, 15}, {-20, 15}, {0, 15}, {20, 15}, {40, 15},
    {-40, 15}, {-20, 15}, {0, 15}, {20, 15}, {40, 15},
    {-35, 10}, {-25, 10}, {-5, 10}, {15, 10}, {35, 10},
}};
// Removes every `particle`, then sends up a fresh burst around `at`.
void burst(World& world, KindId particle, const Object& at);

// Removes every `glow` and puts a new one on `at`.
void move_glow(World& world, KindId glow, const Object& at);

// The look of a selector button switched off (the play screen's power-off).
inline constexpr std::string_view kDarkLook = "sonuk";

// Draws the button's own look, then `icon` over it: the picture that shows a
// child what the button selects, whatever plate the look gives it; on the
// dark look the icon is dimmed with it.
void draw_with_icon(World& world, Kind& k, Picture icon);

}  // namespace tb::ui

