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

// <asset folder>/art-dense: the desktop's dense atlases (4.5x) and their
// cells, apart from the 1x and 2x ones so that a page that copies the art
// folder never carries them.
std::string dense_art_folder(const std::string& asset_folder);

// Adds the dense cells, atlas paths and scale of <dense folder>/catalogue.txt
// to the pictures `into` holds already. Every picture needs a dense cell for
// every frame and the file may name no other: otherwise (or when it is
// missing) `into` keeps no dense cells at all, false is returned and `error`
// says why.
bool read_dense_catalogue(const std::string& dense_dir, SpriteCatalogue& into, std::string* error = nullptr);

}  // namespace tb::art
