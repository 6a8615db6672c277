#include "platform/sdl/renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/draw_list.hpp"
#include "platform/sdl/letterbox.hpp"

namespace tb {

SdlRenderer::~SdlRenderer() {
  release(low_);
  release(high_);
}

void SdlRenderer::release(std::vector<Atlas>& pages) {
  for (auto& a : pages)
    if (a.texture) SDL_DestroyTexture(a.texture);
  pages.clear();
}

const SdlRenderer::Atlas* SdlRenderer::page(int index, bool high) {
  if (!catalogue_ || index < 0) return nullptr;
  const auto& files = high ? catalogue_->atlases_2x : catalogue_->atlases_1x;
  auto& pages = high ? high_ : low_;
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
      std::cerr << "tinyband: cannot load " << files[i] << ": " << IMG_GetError() << '\n';
    }
  }
  return a.texture ? &a : nullptr;
}

void SdlRenderer::draw(const DrawItem& item, double scale, double left, double top, bool high) {
  const Sprite& s = *item.sprite;
  high = high && !s.cells_2x.empty();
  const auto& cells = high ? s.cells_2x : s.cells_1x;
  const Atlas* atlas = nullptr;
  const AtlasCell* cell = nullptr;
  if (item.frame >= 0 && static_cast<std::size_t>(item.frame) < cells.size()) {
    cell = &cells[static_cast<std::size_t>(item.frame)];
    atlas = page(cell->atlas, high);
  }

  if (!atlas) {
    // A picture the build did not render is left out rather than faked.
    if (missing_.insert(&s).second)
      std::cerr << "tinyband: no rendered frame " << item.frame << " of " << s.name << '\n';
    return;
  }
  auto channel = [&](int shift) { return static_cast<Uint8>((item.tint >> shift) & 0xFF); };
  SDL_Color color{channel(16), channel(8), channel(0),
                  static_cast<Uint8>(std::lround(std::clamp(item.alpha, 0.0, 1.0) * 255))};

  // Rotation is counter-clockwise on screen, around the picture's origin.
  const double rad = item.rotation * M_PI / 180.0;
  const double c = std::cos(rad), sn = std::sin(rad);
  const double us[4] = {0, s.width, s.width, 0};
  const double vs[4] = {0, 0, s.height, s.height};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    double dx = (us[i] - s.origin_x) * item.scale_x;
    double dy = (vs[i] - s.origin_y) * item.scale_y;
    double rx = dx * c + dy * sn;
    double ry = -dx * sn + dy * c;
    v[i].position = {static_cast<float>(left + (item.x + rx) * scale),
                     static_cast<float>(top + (item.y + ry) * scale)};
    v[i].color = color;
    double tu = (cell->x + (us[i] / s.width) * cell->w) / atlas->w;
    double tv = (cell->y + (vs[i] / s.height) * cell->h) / atlas->h;
    v[i].tex_coord = {static_cast<float>(tu), static_cast<float>(tv)};
  }
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, atlas->texture, v, 4, kQuad, 6);
}

void SdlRenderer::draw_picture(const Sprite& sprite, int frame, double x, double y, double scale) {
  DrawItem item;
  item.sprite = &sprite;
  item.frame = frame;
  item.x = sprite.origin_x;  // so the picture's top left lands on (x, y)
  item.y = sprite.origin_y;
  draw(item, scale, x, y, scale > kHighDensityAbove && catalogue_ && !catalogue_->atlases_2x.empty());
}

bool SdlRenderer::save_png(int w, int h) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, capture_path_.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) std::cerr << "tinyband: cannot write " << capture_path_ << ": " << SDL_GetError() << '\n';
  return ok;
}

void SdlRenderer::present(const DrawList& list) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Letterbox box = Letterbox::fit(w, h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect space{static_cast<int>(std::lround(box.left)), static_cast<int>(std::lround(box.top)),
                 static_cast<int>(std::lround(kSpaceWidth * box.scale)),
                 static_cast<int>(std::lround(kSpaceHeight * box.scale))};
  SDL_RenderSetClipRect(renderer_, &space);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(list.background >> 16),
                         static_cast<Uint8>(list.background >> 8), static_cast<Uint8>(list.background), 255);
  SDL_RenderFillRect(renderer_, &space);
  // Any output denser than the space gets the 2x pictures: shrinking them stays
  // sharp where stretching the 1x ones blurs. Switching frees the other set.
  bool high = box.scale > kHighDensityAbove && catalogue_ && !catalogue_->atlases_2x.empty();
  if (high != high_in_use_) {
    release(high ? low_ : high_);
    high_in_use_ = high;
  }
  for (const DrawItem& item : list.items)
    if (item.sprite && item.sprite->width > 0 && item.sprite->height > 0)
      draw(item, box.scale, box.left, box.top, high);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (overlay) overlay(w, h);
  ++presented_;
  if (presented_ == capture_frame_ && !capture_path_.empty()) captured_ = save_png(w, h);
  SDL_RenderPresent(renderer_);
}

}  // namespace tb
