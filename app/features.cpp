#include "app/features.hpp"

#include "engine/world.hpp"

namespace tb {

void register_features(World& world) {
  // Each room of the house registers its kinds and rooms here, loaders first.

  // Until the language screen exists the app starts in an empty room.
  if (!world.find_room(kStartRoom)) world.define_room({kStartRoom, {}});
}

}  // namespace tb
