#include "platform/sdl/renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "engine/text.hpp"
#include "platform/common/letterbox.hpp"
#include "platform/common/picture_quad.hpp"

namespace tb {

namespace {

// Tiles are 32 space pixels on a side at either density. Smaller ones fill
// fewer pixels (16: 2.0 screens on the play screen, 32: 2.5) but a software
// rasteriser pays more for the extra quads than it saves.
constexpr int kTileSpacePixels = 32;
// A page that the last 600 drawn frames (10 s) did not draw from is let go;
// a screen coming back loads it again.
constexpr std::int64_t kKeepUnusedFrames = 600;

// The share of the space an item's opaque tiles must fill to be drawn
// without blending.
constexpr double kUnblendedArea = 0.25;

double quad_area(const PictureQuad& q) {
  double twice = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const QuadCorner& a = q.corners[i];
    const QuadCorner& b = q.corners[(i + 1) % 4];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

// The pixels a quad fills inside the space (the rest is clipped away).
double filled_area(const PictureQuad& q, const SDL_Rect& space) {
  Coverage::Rect r{};
  if (!axis_aligned(q, r)) return quad_area(q);
  const double w = std::min<double>(r.right, space.x + space.w) - std::max<double>(r.left, space.x);
  const double h = std::min<double>(r.bottom, space.y + space.h) - std::max<double>(r.top, space.y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software")
    cutting_ = false;
}

SdlRenderer::~SdlRenderer() {
  release(low_);
  release(high_);
  release(dense_);
}

void SdlRenderer::release(std::vector<Atlas>& pages) {
  for (auto& a : pages)
    if (a.texture) SDL_DestroyTexture(a.texture);
  pages.clear();
  (&pages == &dense_ ? tiles_dense_ : &pages == &high_ ? tiles_2x_ : tiles_1x_).clear();
  last_valid_ = false;
}

const std::vector<InkTile>* SdlRenderer::tiles(const AtlasCell& cell, Density density) {
  const auto& all = tiles_of(density);
  auto it = all.find(&cell);
  return it == all.end() ? nullptr : &it->second;
}

// Cuts every cell of the page into its ink tiles while its pixels are at hand;
// afterwards only the texture holds them.
void SdlRenderer::cut_page(SDL_Surface* rgba, int index, Density density) {
  if (SDL_LockSurface(rgba) != 0) return;
  PageAlpha alpha{static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch};
  auto& out = tiles_of(density);
  for (const auto& [name, sprite] : catalogue_->all()) {
    if (sprite.width <= 0) continue;
    for (const AtlasCell& cell : cells_at(sprite, density))
      if (cell.atlas == index) {
        // The same size in space pixels at every density.
        const int tile = std::max(1, static_cast<int>(std::lround(kTileSpacePixels * cell.w / sprite.width)));
        out[&cell] = ink_tiles(alpha, cell, tile);
      }
  }
  SDL_UnlockSurface(rgba);
}

const SdlRenderer::Atlas* SdlRenderer::page(int index, Density density) {
  if (!catalogue_ || index < 0) return nullptr;
  const auto& files = density == Density::dense ? catalogue_->atlases_dense
                      : density == Density::x2  ? catalogue_->atlases_2x
                                                : catalogue_->atlases_1x;
  auto& pages = this->pages(density);
  auto i = static_cast<std::size_t>(index);
  if (i >= files.size()) return nullptr;
  if (pages.size() < files.size()) pages.resize(files.size());
  Atlas& a = pages[i];
  if (!a.tried) {
    a.tried = true;
    SDL_Surface* rgba = IMG_Load(files[i].c_str());
    // The atlases are RGBA PNGs, which load as bytes in that order already.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(rgba);
      rgba = converted;
    }
    if (rgba) {
      cut_page(rgba, index, density);
      a.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
      SDL_FreeSurface(rgba);
    }
    if (a.texture) {
      SDL_QueryTexture(a.texture, nullptr, nullptr, &a.w, &a.h);
      SDL_SetTextureBlendMode(a.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(a.texture, SDL_ScaleModeLinear);
    } else {
      std::cerr << "tinyband: cannot load " << escaped(files[i]) << ": " << escaped(IMG_GetError()) << '\n';
    }
  }
  a.used = drawn_;
  return a.texture ? &a : nullptr;
}

std::size_t SdlRenderer::pages_held() const {
  std::size_t n = 0;
  for (const auto* pages : {&low_, &high_, &dense_})
    for (const Atlas& a : *pages) n += a.texture != nullptr;
  return n;
}

void SdlRenderer::release_unused() {
  for (Density d : {Density::x1, Density::x2, Density::dense}) {
    auto& pages = this->pages(d);
    auto& tiles = tiles_of(d);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      Atlas& a = pages[i];
      if (!a.tried || a.used + kKeepUnusedFrames > drawn_) continue;
      if (a.texture) SDL_DestroyTexture(a.texture);
      a = Atlas{};
      std::erase_if(tiles, [&](const auto& cell) { return cell.first->atlas == static_cast<int>(i); });
    }
  }
}

// A picture the build did not render is left out rather than faked.
void SdlRenderer::left_out(const DrawItem& item) {
  if (missing_.insert(item.sprite).second)
    std::cerr << "tinyband: no rendered frame " << item.frame << " of " << item.sprite->name << '\n';
}

void SdlRenderer::draw(const DrawItem& item, const Letterbox& box, Density density) {
  std::optional<PictureQuad> q = picture_quad_at(item, box, density);
  const Atlas* atlas = q ? page(q->atlas, drawn_density(*item.sprite, density)) : nullptr;
  if (!atlas) return left_out(item);
  plan_.assign(1, {*q, atlas->texture, atlas->w, atlas->h, false});
  draw_plan();
}

// Decides front to back what each item shows: its ink tiles that opaque
// tiles in front have not covered already.
void SdlRenderer::plan(const DrawList& list, const Letterbox& box, const SDL_Rect& space, Density density) {
  plan_.clear();
  Coverage covered(space.x + space.w, space.y + space.h,
                   {static_cast<double>(space.x), static_cast<double>(space.y),
                    static_cast<double>(space.x + space.w), static_cast<double>(space.y + space.h)});
  for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
    const DrawItem& item = *it;
    if (!item.sprite || item.sprite->width <= 0 || item.sprite->height <= 0) continue;
    const Density drawn = drawn_density(*item.sprite, density);
    const AtlasCell* cell = item_cell(item, density);
    const Atlas* atlas = cell ? page(cell->atlas, drawn) : nullptr;
    if (!atlas) {
      left_out(item);
      continue;
    }
    const auto rgba = item_rgba(item);
    const std::vector<InkTile>* cut = cutting_ ? tiles(*cell, drawn) : nullptr;
    if (!cut) {
      PictureQuad q = part_quad(item, box, {*cell, 0, 0, item.sprite->width, item.sprite->height});
      q.rgba = rgba;
      plan_.push_back({q, atlas->texture, atlas->w, atlas->h, false});
      continue;
    }
    if (rgba[3] == 0) continue;  // blends to nothing
    // Index in the plan of this item's last quad that a next one in its row
    // may extend, and where that quad lies.
    std::size_t open = SIZE_MAX;
    Coverage::Rect open_at{};
    const std::size_t first = plan_.size();
    for (const InkTile& t : *cut) {
      PictureQuad q = tile_quad(item, box, *cell, t.x, t.y, t.w, t.h, rgba);
      Coverage::Rect r{};
      const bool aligned = axis_aligned(q, r);
      const bool opaque = t.opaque && rgba[3] == 255;
      if (!aligned) {
        plan_.push_back({q, atlas->texture, atlas->w, atlas->h, opaque});
        continue;
      }
      // Only the part that nothing opaque in front covers yet.
      std::optional<Coverage::Rect> part = covered.visible(r);
      if (rgba[3] == 255 && t.core_w > 0 && t.core_h > 0) {
        Coverage::Rect core = r;
        if (!opaque) axis_aligned(tile_quad(item, box, *cell, t.core_x, t.core_y, t.core_w, t.core_h, rgba), core);
        covered.cover(core);
      }
      if (!part) continue;
      // Tiles side by side in a row go as one quad.
      if (open != SIZE_MAX && plan_[open].opaque == opaque && open_at.top == part->top &&
          open_at.bottom == part->bottom && (open_at.right == part->left || open_at.left == part->right)) {
        open_at = {std::min(open_at.left, part->left), open_at.top, std::max(open_at.right, part->right),
                   open_at.bottom};
        plan_[open].quad = clip_aligned(q, open_at);
        continue;
      }
      if (part->left > r.left || part->top > r.top || part->right < r.right || part->bottom < r.bottom)
        q = clip_aligned(q, *part);
      open = plan_.size();
      open_at = *part;
      plan_.push_back({q, atlas->texture, atlas->w, atlas->h, opaque});
    }
    // Switching blend modes costs more than blending a little: only a large
    // opaque area (a background) is drawn without, in one call of its own.
    double opaque_area = 0;
    for (std::size_t i = first; i < plan_.size(); ++i)
      if (plan_[i].opaque) opaque_area += quad_area(plan_[i].quad);
    if (opaque_area < kUnblendedArea * space.w * space.h)
      for (std::size_t i = first; i < plan_.size(); ++i) plan_[i].opaque = false;
    else
      std::stable_partition(plan_.begin() + static_cast<std::ptrdiff_t>(first), plan_.end(),
                            [](const Planned& p) { return p.opaque; });
  }
  // The plan runs front to back; drawing goes the other way.
  std::reverse(plan_.begin(), plan_.end());
  fill_.clear();
  if (!cutting_) {
    fill_.push_back(space);
    return;
  }
  for (const Coverage::Rect& r : covered.uncovered())
    fill_.push_back({static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
                     static_cast<int>(r.bottom - r.top)});
}

// Draws the plan in order, one call for each run of quads on one page with
// one blend mode.
void SdlRenderer::draw_plan() {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
  auto flush = [&] {
    if (vertices_.empty()) return;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
  };
  for (const Planned& p : plan_) {
    if (p.texture != texture || p.opaque != opaque) flush();
    texture = p.texture;
    opaque = p.opaque;
    const SDL_Color color{p.quad.rgba[0], p.quad.rgba[1], p.quad.rgba[2], p.quad.rgba[3]};
    const int base = static_cast<int>(vertices_.size());
    for (const QuadCorner& c : p.quad.corners)
      vertices_.push_back({{c.x, c.y}, color, {c.u / static_cast<float>(p.w), c.v / static_cast<float>(p.h)}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    pixels_drawn_ += filled_area(p.quad, space_);
  }
  flush();
}

void SdlRenderer::draw_picture(const Sprite& sprite, int frame, double x, double y, double scale) {
  PlacedPicture p = placed_picture(sprite, frame, x, y, scale);
  draw(p.item, p.at, desktop_density(p.at, catalogue_));
}

void SdlRenderer::draw_over(const AdPlaceholder::Scene& scene, int w, int h) {
  if (scene.dim) {
    const auto* c = AdPlaceholder::kDim;
    SDL_Rect all{0, 0, w, h};
    // Without blending SDL would ignore the colour's alpha and hide the frame beneath.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], c[3]);
    SDL_RenderFillRect(renderer_, &all);
  }
  for (const AdPlaceholder::Piece& p : scene.pieces) draw_picture(*p.sprite, p.frame, p.x, p.y, p.scale);
}

bool SdlRenderer::save_png(int w, int h) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, capture_path_.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) std::cerr << "tinyband: cannot write " << escaped(capture_path_) << ": " << escaped(SDL_GetError()) << '\n';
  return ok;
}

bool SdlRenderer::unchanged(const DrawList& list, int w, int h, const AdPlaceholder::Scene& over) const {
  return last_valid_ && w == last_w_ && h == last_h_ && list.background == last_list_.background &&
         list.surround == last_list_.surround &&
         list.items == last_list_.items && over == last_over_;
}

void SdlRenderer::present(const DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  ++presented_;
  const bool capture_now = presented_ == capture_frame_ && !capture_path_.empty();
  AdPlaceholder::Scene over = overlay ? overlay(w, h) : AdPlaceholder::Scene{};
  // What is on the screen already shows this frame.
  if (!capture_now && unchanged(list, w, h, over)) return;

  Letterbox box = Letterbox::fit(w, h);
  // The bars of a display of another shape show the room's surround, never black.
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(list.surround >> 16), static_cast<Uint8>(list.surround >> 8),
                         static_cast<Uint8>(list.surround), 255);
  SDL_RenderClear(renderer_);
  SDL_Rect space{static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                 static_cast<int>(std::lround(kSpaceWidth * box.scale)),
                 static_cast<int>(std::lround(kSpaceHeight * box.scale))};
  SDL_RenderSetClipRect(renderer_, &space);
  space_ = space;
  // Switching densities frees the other sets.
  const Density density = desktop_density(box, catalogue_);
  if (density != density_in_use_) {
    for (Density d : {Density::x1, Density::x2, Density::dense})
      if (d != density) release(pages(d));
    density_in_use_ = density;
  }
  pixels_drawn_ = 0;
  plan(list, box, space, density);
  quads_drawn_ = plan_.size();
  // The room's colour only where no opaque picture covers it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(list.background >> 16),
                         static_cast<Uint8>(list.background >> 8), static_cast<Uint8>(list.background), 255);
  if (!fill_.empty()) SDL_RenderFillRects(renderer_, fill_.data(), static_cast<int>(fill_.size()));
  for (const SDL_Rect& r : fill_) pixels_drawn_ += static_cast<double>(r.w) * r.h;
  draw_plan();
  SDL_RenderSetClipRect(renderer_, nullptr);
  draw_over(over, w, h);
  // Pages are let go by drawn frames: a still screen keeps what it shows.
  if (++drawn_ % 60 == 0) release_unused();
  if (capture_now) captured_ = save_png(w, h);
  SDL_RenderPresent(renderer_);
  last_list_.background = list.background;
  last_list_.surround = list.surround;
  last_list_.items = list.items;
  last_w_ = w;
  last_h_ = h;
  last_over_ = std::move(over);
  last_valid_ = true;
}

}  // namespace tb
