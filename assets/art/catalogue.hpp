#pragma once
#include <string>

#include "engine/sprite.hpp"

namespace tb::art {

// <asset folder>/art: where the build puts the atlases and the catalogue.
std::string art_folder(const std::string& asset_folder);

// Reads <art folder>/catalogue.txt into `into` (sizes, origins, hit boxes,
// frame cells and atlas paths). On a missing or damaged catalogue `into` is
// left as it was, false is returned and `error` (when given) says why.
bool read_catalogue(const std::string& art_dir, SpriteCatalogue& into, std::string* error = nullptr);

}  // namespace tb::art
