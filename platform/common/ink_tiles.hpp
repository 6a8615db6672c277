#pragma once
// Most pictures are mostly transparent (edge trims, a band of sweets, a face
// on a drum), and a software rasteriser pays for every pixel of a quad
// whether it holds ink or not. A frame is cut into the tiles of the atlas that
// hold ink, each known to be opaque or not, so a renderer draws only those,
// draws opaque ones without blending and skips what an opaque tile in front
// hides. What is drawn looks the same as the whole quad.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/sprite.hpp"
#include "platform/common/picture_quad.hpp"

namespace tb {

// A rectangle of one atlas cell in atlas pixels (page coordinates).
struct InkTile {
  int x = 0, y = 0, w = 0, h = 0;
  // Every pixel a filtered sample inside it can reach is fully opaque.
  bool opaque = false;
  // The largest part found of it that is opaque in that sense (all of it when
  // `opaque`, empty when w or h is 0): what it hides of the pictures behind.
  int core_x = 0, core_y = 0, core_w = 0, core_h = 0;
};

// Alpha of an RGBA page (4 bytes a pixel, alpha last), `pitch` bytes a row.
struct PageAlpha {
  const std::uint8_t* rgba = nullptr;
  int w = 0, h = 0, pitch = 0;
  std::uint8_t at(int x, int y) const { return rgba[static_cast<std::size_t>(y) * pitch + 4 * x + 3]; }
};

// The tiles of `cell` that a drawn quad would show ink from, `tile` atlas
// pixels on a side, each trimmed to its ink. (They are not joined: a tile
// of its own can be hidden by what stands in front of it.) A pixel counts as ink when a bilinear sample near it can reach a
// non-transparent texel, so cutting never loses an edge's soft pixels.
std::vector<InkTile> ink_tiles(const PageAlpha& page, const AtlasCell& cell, int tile);

// One rectangle of atlas pixels of a drawn item's cell as a quad: that part
// of `item`'s picture, transformed as the whole picture would be.
PictureQuad tile_quad(const DrawItem& item, const Letterbox& box, const AtlasCell& cell, int x, int y,
                      int w, int h, const std::array<std::uint8_t, 4>& rgba);

// Front-to-back bookkeeping of which output pixels opaque quads already
// cover. A pixel belongs to an axis-aligned quad when its centre lies inside
// (left and top edges in, right and bottom out), the rule rasterisers fill
// by, so a quad exactly behind an opaque one of the same place is hidden.
class Coverage {
 public:
  // Output-pixel rectangle of an axis-aligned quad, left < right, top < bottom.
  struct Rect {
    double left, top, right, bottom;
  };
  // Pixels of the output inside `space` (the letterboxed screen space).
  Coverage(int w, int h, const Rect& space);
  bool hidden(const Rect& r) const;  // every pixel it fills is covered
  // The smallest rectangle of the quad that holds every pixel of it not yet
  // covered (inside the space), or nothing when there is none.
  std::optional<Rect> visible(const Rect& r) const;
  void cover(const Rect& r);
  // Rectangles that together hold every pixel of the space left uncovered
  // (some covered ones too), in bands of a few rows.
  std::vector<Rect> uncovered() const;

 private:
  struct Span {
    int x0, y0, x1, y1;  // pixels, half-open; empty when x0 >= x1 or y0 >= y1
  };
  Span pixels(const Rect& r) const;
  bool covered(int x, int y) const { return (rows_[index(x, y)] >> (x & 63)) & 1; }
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * words_ + (x >> 6); }
  int w_, h_;
  std::size_t words_;
  Span space_;
  std::vector<std::uint64_t> rows_;
};

// The axis-aligned bounds of a quad in output pixels, and whether the quad is
// one (no rotation other than whole turns of 90 degrees keeps it so; only
// unrotated quads count here, which is every opaque layer the app has).
bool axis_aligned(const PictureQuad& q, Coverage::Rect& out);
// The part of an axis-aligned quad inside `part` (output pixels), with the
// atlas coordinates the whole quad gives there.
PictureQuad clip_aligned(const PictureQuad& q, const Coverage::Rect& part);

}  // namespace tb
