#pragma once
#include <memory>
#include <string>

#include "engine/platform.hpp"

namespace tb {
class World;

// The generated pictures and sounds the app loaded at start; owns whatever
// the catalogue and the sound bank need to stay alive.
struct LoadedAssets {
  const SoundLengths* lengths = nullptr;  // null until a sound bank is loaded
  std::shared_ptr<void> keep_alive;
};

// Where the build put the generated assets (or the --assets override).
std::string asset_folder(const std::string* override_dir);

// Loads the sound bank (lengths for every platform) before the world exists.
LoadedAssets load_sounds(const std::string& folder);
// Fills the world's picture catalogue from the generated art; false (with a
// message in `error`) when there is no readable catalogue, since no screen
// can be shown without its pictures.
bool load_pictures(World& world, const std::string& folder, std::string* error = nullptr);

}  // namespace tb
