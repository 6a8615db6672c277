/*
 * Chooses which atlas cell a draw item is read from and works out where its four corners land in
 * the output. The fit's scale suggests a density, drawn_density() lowers it to one the sprite has,
 * and item_cell() finds the frame there. part_quad() then does the geometry for whole pictures and
 * parts alike, so the two line up.
 */
#include "platform/common/picture_quad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.hpp"

namespace tb {

bool use_high_density(const Letterbox& box, const SpriteCatalogue* catalogue) {
  return box.scale > kHighDensityAbove && catalogue && !catalogue->atlases_2x.empty();
}

Density desktop_density(const Letterbox& box, const SpriteCatalogue* catalogue) {
  // A 1920 x 1080 window has scale 2.25 and gets the dense set; without one it falls through to
  // the 2x test, which 2.25 also passes.
  if (box.scale > kDenseAbove && catalogue && !catalogue->atlases_dense.empty()) return Density::dense;
  return use_high_density(box, catalogue) ? Density::x2 : Density::x1;
}

Density drawn_density(const Sprite& sprite, Density wanted) {
  if (wanted == Density::dense && !sprite.cells_dense.empty()) return Density::dense;
  if (wanted != Density::x1 && !sprite.cells_2x.empty()) return Density::x2;
  // The 1x cells may be empty too; item_cell() then finds the frame out of range and returns null.
  return Density::x1;
}

const std::vector<AtlasCell>& cells_at(const Sprite& s, Density d) {
  return d == Density::dense ? s.cells_dense : d == Density::x2 ? s.cells_2x : s.cells_1x;
}

std::array<std::uint8_t, 4> item_rgba(const DrawItem& item) {
  auto channel = [&](int shift) { return static_cast<std::uint8_t>((item.tint >> shift) & 0xFF); };
  // The tint holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Alpha is clamped
  // first so the cast cannot wrap; 0.5 gives 127.5, rounded to 128.
  return {channel(16), channel(8), channel(0),
          static_cast<std::uint8_t>(std::lround(std::clamp(item.alpha, 0.0, 1.0) * 255))};
}

PictureQuad part_quad(const DrawItem& item, const Letterbox& box, const PicturePart& part) {
  const Sprite& s = *item.sprite;
  PictureQuad q;
  // Rotation is counter-clockwise on screen, around the picture's origin.
  const double rad = item.rotation * std::numbers::pi / 180.0;
  const double c = std::cos(rad), sn = std::sin(rad);
  const double us[4] = {part.u0, part.u1, part.u1, part.u0};
  const double vs[4] = {part.v0, part.v0, part.v1, part.v1};
  for (std::size_t i = 0; i < 4; ++i) {
    double dx = (us[i] - s.origin_x) * item.scale_x;
    double dy = (vs[i] - s.origin_y) * item.scale_y;
    // Screen y grows downwards, hence the signs: at 90 degrees the offset (1, 0) becomes (0, -1),
    // straight up.
    double rx = dx * c + dy * sn;
    double ry = -dx * sn + dy * c;
    // Atlas coordinates go by fractions of the picture, so a cell of any density fits: u = 50 in a
    // picture 100 wide, read from a 200 wide cell at x = 10, gives 110.
    q.corners[i] = {static_cast<float>(box.to_window_x(item.x + rx)),
                    static_cast<float>(box.to_window_y(item.y + ry)),
                    static_cast<float>(part.cell.x + (us[i] / s.width) * part.cell.w),
                    static_cast<float>(part.cell.y + (vs[i] / s.height) * part.cell.h)};
  }
  q.atlas = part.cell.atlas;
  return q;
}

std::optional<PictureQuad> picture_quad(const DrawItem& item, const Letterbox& box, bool high) {
  return picture_quad_at(item, box, high ? Density::x2 : Density::x1);
}

std::optional<PictureQuad> picture_quad_at(const DrawItem& item, const Letterbox& box, Density density) {
  const AtlasCell* cell = item_cell(item, density);
  if (!cell) return std::nullopt;
  const Sprite& s = *item.sprite;
  PictureQuad q = part_quad(item, box, {*cell, 0, 0, s.width, s.height});
  q.rgba = item_rgba(item);
  return q;
}

const AtlasCell* item_cell(const DrawItem& item, Density density) {
  const Sprite& s = *item.sprite;
  const auto& cells = cells_at(s, drawn_density(s, density));
  // The density was chosen for the whole sprite, so a frame absent from it is not looked for at a
  // lower one.
  if (item.frame < 0 || static_cast<std::size_t>(item.frame) >= cells.size()) return nullptr;
  const AtlasCell& cell = cells[static_cast<std::size_t>(item.frame)];
  return cell.atlas < 0 ? nullptr : &cell;
}

// The item keeps a pointer to the sprite, which must outlive the result.
PlacedPicture placed_picture(const Sprite& sprite, int frame, double x, double y, double scale) {
  PlacedPicture p;
  p.item.sprite = &sprite;
  p.item.frame = frame;
  p.item.x = sprite.origin_x;  // so the picture's top left lands on (x, y)
  p.item.y = sprite.origin_y;
  p.at.scale = scale;
  p.at.left = x;
  p.at.top = y;
  return p;
}

}  // namespace tb
