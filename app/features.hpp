#pragma once
#include "ui/rooms.hpp"

namespace tb {
class World;

// Adds every kind, room and path of the system to the world.
void register_features(World& world);
// The room the app starts in.
inline constexpr const char* kStartRoom = rooms::kLanguage.data();  // a literal: ends in its NUL

}  // namespace tb
