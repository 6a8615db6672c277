#pragma once
// Looks chosen from the app state: a text picture in the language of `dil`,
// a themed picture from `temas`.
#include <array>
#include <string_view>

#include "engine/kind.hpp"

namespace tb {
class World;
}

namespace tb::ui {

// How a picture that changes is shown: from its first frame at speed 1, or
// in place of the old one at the frame and speed the animation has reached.
enum class Swap { restart, keep_frame };

// The Turkish picture while `dil` is 0, the English one while it is 1, chosen
// at creation and again every update, so a language change shows on the next
// frame. Any other value keeps the look.
void language_picture(World& world, Kind& k, std::string_view tr, std::string_view en,
                      Swap swap = Swap::restart);

// The Turkish picture while `dil` is 0, the English one for any other value,
// chosen once at creation: a later language change leaves it.
void language_picture_once(World& world, Kind& k, std::string_view tr, std::string_view en);

// The picture of theme 1 to 4 of `temas`, chosen every update; any other
// value keeps the look.
void themed_look(World& world, Kind& k, const std::array<std::string_view, 4>& looks);

}  // namespace tb::ui
