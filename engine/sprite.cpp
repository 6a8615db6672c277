/*
 * Stores pictures by name and fills in a missing hit box or frame count on entry.
 */
#include "engine/sprite.hpp"

#include <stdexcept>

namespace tb {

void SpriteCatalogue::add(Sprite s) {
  if (s.hitbox.empty()) s.hitbox = Rect{0, 0, s.width, s.height};
  if (s.frames < 1) s.frames = 1;
  // The key is copied first because the next statement moves `s`, its name included, into the map.
  std::string key = s.name;
  sprites_.insert_or_assign(std::move(key), std::move(s));
}

const Sprite* SpriteCatalogue::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite& SpriteCatalogue::get(std::string_view name) const {
  if (const Sprite* s = find(name)) return *s;
  throw std::out_of_range("picture not in the catalogue: " + std::string(name));
}

}  // namespace tb
