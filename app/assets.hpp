#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/bank/sound_bank.hpp"
#include "engine/platform.hpp"

namespace tb {
class World;

// The generated pictures and sounds the app loaded at start; owns whatever
// the catalogue and the sound bank need to stay alive.
struct LoadedAssets {
  bank::SoundBank* sounds = nullptr;  // null until a sound bank is loaded
  std::shared_ptr<void> keep_alive;
};

// Where the generated assets are: the --assets override, else
// $TINYBAND_ASSETS, else where the build put them, or, for an installed app
// (built with TB_INSTALL_LAYOUT), its data folder.
std::string asset_folder(const std::string* override_dir);

// An installed app's data folder (pictures, sounds, deployment file):
// share/tinyband beside the bin folder the executable runs from, so a package
// unpacked anywhere finds its own; /usr/share/tinyband when that is unknown.
std::string installed_data_folder();
// True when this build is laid out for installing (TB_INSTALL_LAYOUT).
bool installed_layout();

// Decoded samples the app keeps at most: several voices and rhythms at once
// (a voice's notes take 2 to 7 MB decoded, a rhythm loop up to 3 MB).
inline constexpr std::size_t kSoundCacheBytes = 32u << 20;

// Opens the sound bank (lengths and samples for every platform) before the
// world exists; `background` decodes prepared sounds on a worker thread.
LoadedAssets load_sounds(const std::string& folder, bool background = false);
// Fills the world's picture catalogue from the generated art; false (with a
// message in `error`) when there is no readable catalogue, since no screen
// can be shown without its pictures.
bool load_pictures(World& world, const std::string& folder, std::string* error = nullptr);

}  // namespace tb
