/*
 * Finds the asset folder and loads from it. asset_folder settles the path, which load_sounds and
 * load_pictures then take as an argument; a sound bank that does not open gives an empty
 * LoadedAssets, while a picture failure is reported to the caller as false.
 */
#include "app/assets.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/catalogue.hpp"
#include "engine/bank/sound_bank.hpp"
#include "engine/text.hpp"
#include "engine/world.hpp"

#ifndef TB_ASSET_DIR
#define TB_ASSET_DIR "assets-out"
#endif

namespace tb {

bool installed_layout() {
#ifdef TB_INSTALL_LAYOUT
  return true;
#else
  return false;
#endif
}

std::string installed_data_folder() {
  std::error_code ec;
  // The link names the running executable: /opt/band/bin/tinyband leads to
  // /opt/band/share/tinyband. With ec passed, a failure is reported there instead of thrown.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return "/usr/share/tinyband";
  return (exe.parent_path().parent_path() / "share" / "tinyband").string();
}

std::string asset_folder(const std::string* override_dir) {
  if (override_dir && !override_dir->empty()) return *override_dir;
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("TINYBAND_ASSETS"); env && *env) return env;
#ifdef TB_INSTALL_LAYOUT
  return installed_data_folder();
#else
  return TB_ASSET_DIR;
#endif
}

// A missing or damaged bank leaves the app running on stand-in lengths.
LoadedAssets load_sounds(const std::string& folder, bool background) {
  std::shared_ptr<bank::SoundBank> sounds =
      bank::SoundBank::open(folder + "/sounds.bank", {kSoundCacheBytes, background});
  if (!sounds) return {};
  // The raw pointer is valid only while keep_alive, or another owner, holds the bank.
  return LoadedAssets{sounds.get(), sounds};
}

bool load_pictures(World& world, const std::string& folder, std::string* error) {
  std::string why;
  if (art::read_catalogue(art::art_folder(folder), world.sprites(), &why)) return true;
  if (error) *error = "no pictures in " + escaped(folder) + (why.empty() ? "" : ": " + escaped(why));
  return false;
}

}  // namespace tb
