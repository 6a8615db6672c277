#include "platform/sdl/renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/draw_list.hpp"
#include "engine/text.hpp"
#include "platform/common/letterbox.hpp"
#include "platform/common/picture_quad.hpp"

namespace tb {

SdlRenderer::~SdlRenderer() {
  release(low_);
  release(high_);
  release(dense_);
}

void SdlRenderer::release(std::vector<Atlas>& pages) {
  for (auto& a : pages)
    if (a.texture) SDL_DestroyTexture(a.texture);
  pages.clear();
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
    a.texture = IMG_LoadTexture(renderer_, files[i].c_str());
    if (a.texture) {
      SDL_QueryTexture(a.texture, nullptr, nullptr, &a.w, &a.h);
      SDL_SetTextureBlendMode(a.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(a.texture, SDL_ScaleModeLinear);
    } else {
      std::cerr << "tinyband: cannot load " << escaped(files[i]) << ": " << escaped(IMG_GetError()) << '\n';
    }
  }
  return a.texture ? &a : nullptr;
}

void SdlRenderer::draw(const DrawItem& item, const Letterbox& box, Density density) {
  std::optional<PictureQuad> q = picture_quad_at(item, box, density);
  const Atlas* atlas = q ? page(q->atlas, drawn_density(*item.sprite, density)) : nullptr;
  if (!atlas) {
    // A picture the build did not render is left out rather than faked.
    if (missing_.insert(item.sprite).second)
      std::cerr << "tinyband: no rendered frame " << item.frame << " of " << item.sprite->name << '\n';
    return;
  }
  SDL_Color color{q->rgba[0], q->rgba[1], q->rgba[2], q->rgba[3]};
  SDL_Vertex v[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const QuadCorner& c = q->corners[i];
    v[i].position = {c.x, c.y};
    v[i].color = color;
    v[i].tex_coord = {c.u / static_cast<float>(atlas->w), c.v / static_cast<float>(atlas->h)};
  }
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, atlas->texture, v, 4, kQuad, 6);
}

void SdlRenderer::draw_picture(const Sprite& sprite, int frame, double x, double y, double scale) {
  PlacedPicture p = placed_picture(sprite, frame, x, y, scale);
  draw(p.item, p.at, desktop_density(p.at, catalogue_));
}

void SdlRenderer::draw_over(const AdPlaceholder::Scene& scene, int w, int h) {
  if (scene.dim) {
    const auto* c = AdPlaceholder::kDim;
    SDL_Rect all{0, 0, w, h};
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

void SdlRenderer::present(const DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Letterbox box = Letterbox::fit(w, h);
  // The bars of a display of another shape show the room's surround, never black.
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(list.surround >> 16), static_cast<Uint8>(list.surround >> 8),
                         static_cast<Uint8>(list.surround), 255);
  SDL_RenderClear(renderer_);
  SDL_Rect space{static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                 static_cast<int>(std::lround(kSpaceWidth * box.scale)),
                 static_cast<int>(std::lround(kSpaceHeight * box.scale))};
  SDL_RenderSetClipRect(renderer_, &space);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(list.background >> 16),
                         static_cast<Uint8>(list.background >> 8), static_cast<Uint8>(list.background), 255);
  SDL_RenderFillRect(renderer_, &space);
  // Switching densities frees the other sets.
  const Density density = desktop_density(box, catalogue_);
  if (density != density_in_use_) {
    for (Density d : {Density::x1, Density::x2, Density::dense})
      if (d != density) release(pages(d));
    density_in_use_ = density;
  }
  for (const DrawItem& item : list.items)
    if (item.sprite && item.sprite->width > 0 && item.sprite->height > 0)
      draw(item, box, density);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (overlay) overlay(w, h);
  ++presented_;
  if (presented_ == capture_frame_ && !capture_path_.empty()) captured_ = save_png(w, h);
  SDL_RenderPresent(renderer_);
}

}  // namespace tb
