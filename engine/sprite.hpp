#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

namespace tb {

// Where one frame of a picture sits in a rendered texture atlas.
struct AtlasCell {
  int atlas = -1;  // index into the catalogue's atlas list for that density
  int x = 0, y = 0, w = 0, h = 0;
};

// A named picture: its size in screen pixels, its origin (the point placed at
// an object's position), its frame count and its hit box (relative to the
// picture's top left, in screen pixels).
struct Sprite {
  std::string name;
  double width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  int frames = 1;
  Rect hitbox;
  // Rendered frames at 1x and 2x density, filled by the art loader; empty in
  // the headless platform, which never rasterises. The dense frames (at the
  // catalogue's dense_scale) are the desktop's, for screens more than twice
  // the space (a classroom's board).
  std::vector<AtlasCell> cells_1x, cells_2x;
  std::vector<AtlasCell> cells_dense = {};  // so a picture listed without it needs none
};

class SpriteCatalogue {
 public:
  // Adds or replaces a picture; an empty hit box becomes the whole picture.
  void add(Sprite s);
  const Sprite* find(std::string_view name) const;
  // Throws std::out_of_range naming the picture when it is not catalogued.
  const Sprite& get(std::string_view name) const;
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  std::size_t size() const { return sprites_.size(); }
  const std::map<std::string, Sprite, std::less<>>& all() const { return sprites_; }

  // Atlas image files (PNG paths) per density, filled by the art loader.
  std::vector<std::string> atlases_1x, atlases_2x, atlases_dense;
  double dense_scale = 0;  // picture pixels per space pixel of the dense frames

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace tb
