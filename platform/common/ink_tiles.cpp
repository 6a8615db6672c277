#include "platform/common/ink_tiles.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tb {

namespace {

struct Box {
  int x0, y0, x1, y1;  // half-open
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Box grow(Box b, int by, int w, int h) {
  return {std::max(0, b.x0 - by), std::max(0, b.y0 - by), std::min(w, b.x1 + by), std::min(h, b.y1 + by)};
}

// The bounds of the non-transparent texels in `b`, or an empty box.
Box ink_bounds(const PageAlpha& page, Box b) {
  Box ink{b.x1, b.y1, b.x0, b.y0};
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      if (page.at(x, y) != 0) {
        ink.x0 = std::min(ink.x0, x);
        ink.x1 = std::max(ink.x1, x + 1);
        ink.y0 = std::min(ink.y0, y);
        ink.y1 = std::max(ink.y1, y + 1);
      }
  return ink;
}

bool all_opaque(const PageAlpha& page, Box b) {
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      if (page.at(x, y) != 255) return false;
  return true;
}

// Shrinks `b` from the sides whose reach holds a texel that is not fully
// opaque until what is left is opaque all through, or nothing is.
Box opaque_core(const PageAlpha& page, Box b, const Box& cell) {
  auto line_opaque = [&](int x0, int y0, int x1, int y1) {
    if (x0 < cell.x0 || y0 < cell.y0 || x1 > cell.x1 || y1 > cell.y1) return false;
    return all_opaque(page, {x0, y0, x1, y1});
  };
  while (!b.empty()) {
    const Box r{b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y1 + 1};
    const bool top = line_opaque(r.x0, r.y0, r.x1, r.y0 + 1);
    const bool bottom = line_opaque(r.x0, r.y1 - 1, r.x1, r.y1);
    const bool left = line_opaque(r.x0, r.y0, r.x0 + 1, r.y1);
    const bool right = line_opaque(r.x1 - 1, r.y0, r.x1, r.y1);
    if (top && bottom && left && right) return all_opaque(page, r) ? b : Box{0, 0, 0, 0};
    if (!top) ++b.y0;
    if (!bottom) --b.y1;
    if (!left) ++b.x0;
    if (!right) --b.x1;
  }
  return {0, 0, 0, 0};
}

}  // namespace

std::vector<InkTile> ink_tiles(const PageAlpha& page, const AtlasCell& cell, int tile) {
  std::vector<InkTile> out;
  const Box whole{std::max(0, cell.x), std::max(0, cell.y), std::min(page.w, cell.x + cell.w),
                  std::min(page.h, cell.y + cell.h)};
  if (whole.empty() || tile <= 0) return out;
  for (int ty = whole.y0; ty < whole.y1; ty += tile) {
    for (int tx = whole.x0; tx < whole.x1; tx += tile) {
      const Box t{tx, ty, std::min(tx + tile, whole.x1), std::min(ty + tile, whole.y1)};
      // A filtered sample reaches one texel beyond the pixel it lands on, so
      // a tile shows ink when its ink, or its neighbours' next to its edge,
      // is not transparent; it is drawn over that ink grown by a texel.
      Box ink = ink_bounds(page, grow(t, 1, page.w, page.h));
      if (ink.empty()) continue;
      Box drawn = grow(ink, 1, page.w, page.h);
      drawn = {std::max(drawn.x0, t.x0), std::max(drawn.y0, t.y0), std::min(drawn.x1, t.x1),
               std::min(drawn.y1, t.y1)};
      if (drawn.empty()) continue;
      // Opaque only when every texel a sample inside can reach is, and none
      // of those lie outside the cell (the packer's transparent margin).
      Box reach = grow(drawn, 1, page.w, page.h);
      bool inside = reach.x0 >= whole.x0 && reach.y0 >= whole.y0 && reach.x1 <= whole.x1 &&
                    reach.y1 <= whole.y1;
      InkTile it{drawn.x0, drawn.y0, drawn.x1 - drawn.x0, drawn.y1 - drawn.y0,
                 inside && all_opaque(page, reach)};
      const Box core = it.opaque ? drawn : opaque_core(page, drawn, whole);
      if (!core.empty()) {
        it.core_x = core.x0;
        it.core_y = core.y0;
        it.core_w = core.x1 - core.x0;
        it.core_h = core.y1 - core.y0;
      }
      out.push_back(it);
    }
  }
  return out;
}

PictureQuad tile_quad(const DrawItem& item, const Letterbox& box, const AtlasCell& cell, int x, int y,
                      int w, int h, const std::array<std::uint8_t, 4>& rgba) {
  const Sprite& s = *item.sprite;
  const double sx = s.width / cell.w, sy = s.height / cell.h;
  PictureQuad q = part_quad(item, box,
                            {cell, (x - cell.x) * sx, (y - cell.y) * sy, (x + w - cell.x) * sx,
                             (y + h - cell.y) * sy});
  q.rgba = rgba;
  return q;
}

PictureQuad clip_aligned(const PictureQuad& q, const Coverage::Rect& part) {
  // Atlas coordinates run linearly along the quad's top edge (corners 0, 1)
  // and its left edge (corners 0, 3).
  const QuadCorner& a = q.corners[0];
  const QuadCorner& b = q.corners[1];
  const QuadCorner& d = q.corners[3];
  auto u_at = [&](double x) { return a.u + (x - a.x) * (b.u - a.u) / (b.x - a.x); };
  auto v_at = [&](double y) { return a.v + (y - a.y) * (d.v - a.v) / (d.y - a.y); };
  PictureQuad out = q;
  const double xs[4] = {part.left, part.right, part.right, part.left};
  const double ys[4] = {part.top, part.top, part.bottom, part.bottom};
  for (std::size_t i = 0; i < 4; ++i)
    out.corners[i] = {static_cast<float>(xs[i]), static_cast<float>(ys[i]), static_cast<float>(u_at(xs[i])),
                      static_cast<float>(v_at(ys[i]))};
  return out;
}

bool axis_aligned(const PictureQuad& q, Coverage::Rect& out) {
  const auto& c = q.corners;
  // Corners 0-1 and 2-3 share a row, 0-3 and 1-2 a column.
  if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
  out = {std::min(c[0].x, c[1].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[1].x),
         std::max(c[0].y, c[2].y)};
  return true;
}

Coverage::Coverage(int w, int h, const Rect& space)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), words_((static_cast<std::size_t>(w_) + 63) / 64),
      rows_(words_ * static_cast<std::size_t>(h_), 0) {
  space_ = pixels(space);
}

Coverage::Span Coverage::pixels(const Rect& r) const {
  // The pixels whose centres x + 0.5 lie in [left, right).
  auto first = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5)); };
  Span s{first(r.left), first(r.top), first(r.right), first(r.bottom)};
  s.x0 = std::clamp(s.x0, 0, w_);
  s.x1 = std::clamp(s.x1, 0, w_);
  s.y0 = std::clamp(s.y0, 0, h_);
  s.y1 = std::clamp(s.y1, 0, h_);
  return s;
}

namespace {

// Rasterisers place vertices on a sub-pixel grid, so a pixel centre within a
// grid step of an edge may fall either way: a quad may fill the pixels of its
// rectangle grown by this much, and surely fills those of it shrunk by it.
constexpr double kSnap = 1.0 / 32;

Coverage::Rect grown(const Coverage::Rect& r, double by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

}  // namespace

bool Coverage::hidden(const Rect& r) const {
  Span s = pixels(grown(r, kSnap));
  // Only the space is drawn into; what lies outside it is clipped anyway.
  s = {std::max(s.x0, space_.x0), std::max(s.y0, space_.y0), std::min(s.x1, space_.x1),
       std::min(s.y1, space_.y1)};
  if (s.x0 >= s.x1 || s.y0 >= s.y1) return true;
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1;) {
      const int end = std::min(s.x1, (x & ~63) + 64);
      const int n = end - x;
      const std::uint64_t want = (n == 64 ? ~0ull : ((1ull << n) - 1)) << (x & 63);
      if ((rows_[index(x, y)] & want) != want) return false;
      x = end;
    }
  return true;
}

std::optional<Coverage::Rect> Coverage::visible(const Rect& r) const {
  Span s = pixels(grown(r, kSnap));
  s = {std::max(s.x0, space_.x0), std::max(s.y0, space_.y0), std::min(s.x1, space_.x1),
       std::min(s.y1, space_.y1)};
  if (s.x0 >= s.x1 || s.y0 >= s.y1) return std::nullopt;
  int top = -1, bottom = -1, left = s.x1, right = s.x0;
  for (int y = s.y0; y < s.y1; ++y) {
    bool open = false;
    for (int x = s.x0; x < s.x1;) {
      const int end = std::min(s.x1, (x & ~63) + 64);
      const int n = end - x;
      const std::uint64_t want = (n == 64 ? ~0ull : ((1ull << n) - 1)) << (x & 63);
      const std::uint64_t gaps = ~rows_[index(x, y)] & want;
      if (gaps) {
        open = true;
        left = std::min(left, (x & ~63) + std::countr_zero(gaps));
        right = std::max(right, (x & ~63) + 64 - std::countl_zero(gaps));
      }
      x = end;
    }
    if (open) {
      if (top < 0) top = y;
      bottom = y + 1;
    }
  }
  if (top < 0) return std::nullopt;
  // Edges on the pixels' boundaries, but never outside the quad itself.
  return Rect{std::max(r.left, static_cast<double>(left)), std::max(r.top, static_cast<double>(top)),
              std::min(r.right, static_cast<double>(right)), std::min(r.bottom, static_cast<double>(bottom))};
}

void Coverage::cover(const Rect& r) {
  const Span s = pixels(grown(r, -kSnap));
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1;) {
      const int end = std::min(s.x1, (x & ~63) + 64);
      const int n = end - x;
      rows_[index(x, y)] |= (n == 64 ? ~0ull : ((1ull << n) - 1)) << (x & 63);
      x = end;
    }
}

std::vector<Coverage::Rect> Coverage::uncovered() const {
  constexpr int kBand = 16;
  std::vector<Rect> out;
  std::vector<std::uint64_t> open(words_);
  auto bit = [&](int x) { return x < space_.x1 && ((open[static_cast<std::size_t>(x) >> 6] >> (x & 63)) & 1); };
  for (int y0 = space_.y0; y0 < space_.y1; y0 += kBand) {
    const int y1 = std::min(space_.y1, y0 + kBand);
    std::fill(open.begin(), open.end(), 0);
    for (int y = y0; y < y1; ++y)
      for (std::size_t i = 0; i < words_; ++i) open[i] |= ~rows_[index(0, y) + i];
    for (int x = space_.x0; x < space_.x1;) {
      // Whole covered words are stepped over at once.
      if ((x & 63) == 0 && x + 64 <= space_.x1 && open[static_cast<std::size_t>(x) >> 6] == 0) {
        x += 64;
        continue;
      }
      if (!bit(x)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < space_.x1 && bit(end)) ++end;
      out.push_back({static_cast<double>(x), static_cast<double>(y0), static_cast<double>(end),
                     static_cast<double>(y1)});
      x = end;
    }
  }
  return out;
}

}  // namespace tb
