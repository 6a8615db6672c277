#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/sprite.hpp"
#include "platform/common/letterbox.hpp"

namespace tb {


// Above 1.5 device pixels per space pixel the 2x pictures are drawn: shrinking
// them stays sharp where stretching the 1x ones blurs, and up to there the 1x
// ones stay close to their size with four times lighter atlases.
inline constexpr double kHighDensityAbove = 1.5;
bool use_high_density(const Letterbox& box, const SpriteCatalogue* catalogue);

// The atlas sets the desktop draws from: 1x, 2x, and the dense set (4.5x:
// a 3840 x 2160 board's scale, twice a 1920 x 1080 one's) that the build
// renders for the desktop alone.
enum class Density { x1, x2, dense };
// Above 2 device pixels per space pixel (a 1920 x 1080 or 3840 x 2160 board)
// the desktop draws the dense pictures when it has them: stretched 2.25 or
// 4.5 times, the 2x ones' edges blur, where the dense ones, shrunk or at
// their size, stay as sharp as the 2x ones on a screen of twice the space.
inline constexpr double kDenseAbove = 2.0;
Density desktop_density(const Letterbox& box, const SpriteCatalogue* catalogue);
// The density a picture is drawn at when `wanted` is asked for: the next
// lower one when the build rendered it at no such density.
Density drawn_density(const Sprite& sprite, Density wanted);
// A picture's cells at density `d`.
const std::vector<AtlasCell>& cells_at(const Sprite& s, Density d);

// One corner of a drawn picture: output pixels and atlas pixels.
struct QuadCorner {
  float x = 0, y = 0;
  float u = 0, v = 0;
};

// A draw item as four corners (top left, top right, bottom right, bottom
// left) on one atlas page, with its tint and alpha as 8-bit RGBA.
struct PictureQuad {
  int atlas = -1;
  std::array<QuadCorner, 4> corners{};
  std::array<std::uint8_t, 4> rgba{};
};

// Where the item lands in an output fitted by `box`; nothing when the build
// rendered no such frame at that density (the picture is then left out).
std::optional<PictureQuad> picture_quad(const DrawItem& item, const Letterbox& box, bool high);
// The same at any density (drawn_density says which cells it takes).
std::optional<PictureQuad> picture_quad_at(const DrawItem& item, const Letterbox& box, Density density);

// The atlas cell an item's frame is drawn from when `density` is asked for
// (drawn_density says which), or nothing.
const AtlasCell* item_cell(const DrawItem& item, Density density);
// The item's tint and alpha as 8-bit RGBA.
std::array<std::uint8_t, 4> item_rgba(const DrawItem& item);

// A rectangle of a picture, (u0, v0) to (u1, v1) in picture pixels, read from
// `cell`, which holds the whole picture's frame.
struct PicturePart {
  AtlasCell cell;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};
// Where that part of the item lands, transformed as the whole picture is
// (its rgba left unset).
PictureQuad part_quad(const DrawItem& item, const Letterbox& box, const PicturePart& part);

// A picture drawn over the output rather than in the space (an
// advertisement): its top left at (x, y) output pixels, `scale` output pixels
// a picture pixel, as a draw item and the fit it is drawn with.
struct PlacedPicture {
  DrawItem item;
  Letterbox at;
};
PlacedPicture placed_picture(const Sprite& sprite, int frame, double x, double y, double scale);

}  // namespace tb
