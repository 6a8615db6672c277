#pragma once

namespace tb {
class World;

// Adds every kind, room and path of the system to the world.
void register_features(World& world);
// The room the app starts in.
inline constexpr const char* kStartRoom = "dil_secim";

}  // namespace tb
