#pragma once
#include <vector>

#include "ui/listed.hpp"
#include "ui/rooms.hpp"

namespace tb {
class World;

// Adds every kind, room and path of the system to the world.
void register_features(World& world);
// Every folder's table of its elements' animations.
std::vector<const ui::Animations*> animation_tables();
// The room the app starts in.
inline constexpr const char* kStartRoom = rooms::kLanguage.data();  // a literal: ends in its NUL

}  // namespace tb
