#pragma once
// Every sound asset the app can play, from the tables of the screens that
// play them and kOtherSounds for the screens that have no table yet. The
// generator must make each of them and the bank must hold each of them.
#include <string_view>
#include <vector>

namespace tb::sound {

// Each name once, in a stable order.
std::vector<std::string_view> playable_sounds();

}  // namespace tb::sound
