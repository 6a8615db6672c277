#include "app/assets.hpp"

#include <cstdlib>

#include "engine/world.hpp"

#ifndef TB_ASSET_DIR
#define TB_ASSET_DIR "assets-out"
#endif

namespace tb {

std::string asset_folder(const std::string* override_dir) {
  if (override_dir && !override_dir->empty()) return *override_dir;
  if (const char* env = std::getenv("TINYBAND_ASSETS"); env && *env) return env;
  return TB_ASSET_DIR;
}

LoadedAssets load_sounds(const std::string&) { return {}; }

void load_pictures(World&, const std::string&) {}

}  // namespace tb
