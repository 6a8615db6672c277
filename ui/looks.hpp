#pragma once
// Looks chosen from the app state: a text picture in the language of `dil`,
// a themed picture from `temas`.
#include <array>
#include <string>

#include "engine/kind.hpp"

namespace tb::ui {

// The Turkish picture while `dil` is 0, the English one while it is 1, chosen
// at creation and again every update, so a language change shows on the next
// frame. Any other value keeps the look.
void language_picture(Kind& k, std::string tr, std::string en);

// The picture of theme 1 to 4 of `temas`, chosen every update; any other
// value keeps the look.
void themed_look(Kind& k, std::array<std::string, 4> looks);

}  // namespace tb::ui
