#pragma once
// The note players that sound the key codes of the keyboard surface and of
// the arrows, numeric keypad and F1 to F9.
#include <string_view>
#include <vector>

#include "keyboard/voice_table.hpp"

namespace tb::keyboard {

// `cal` lets most voices ring on note over note; `cal1` cuts the previous note
// in every voice that has a stop group.
enum class Player { cal, cal1 };

// The samples a player stops, in order, before it sounds `note` in `voice`.
std::vector<std::string_view> stops_before(Player player, int voice, Note note);

}  // namespace tb::keyboard
