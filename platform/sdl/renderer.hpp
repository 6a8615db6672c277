#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "platform/common/ad_placeholder.hpp"
#include "platform/common/letterbox.hpp"
#include "platform/common/picture_quad.hpp"

namespace tb {

struct DrawItem;
struct DrawList;

// Draws the draw list into the window's real pixels: the screen space is
// letterboxed into the output and pictures come from the atlas whose density
// fits the output best (desktop_density: 1x, 2x, or the dense set on a screen
// more than twice the space). Only one density is held at a time.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void set_catalogue(const SpriteCatalogue* catalogue) { catalogue_ = catalogue; }
  void present(const DrawList& list);
  // Writes the `frame`th presented frame (from 1) to a PNG file.
  void capture(std::int64_t frame, std::string path) {
    capture_frame_ = frame;
    capture_path_ = std::move(path);
  }
  bool captured() const { return captured_; }
  std::int64_t presented() const { return presented_; }
  // Draws over each frame, in the output's w x h device pixels, before it is shown.
  std::function<void(int w, int h)> overlay;
  // Draws one frame of a picture with its top left at (x, y) device pixels,
  // `scale` device pixels per picture pixel.
  void draw_picture(const Sprite& sprite, int frame, double x, double y, double scale);
  // Draws the ad placeholder's pieces over an output of w x h device pixels.
  void draw_over(const AdPlaceholder::Scene& scene, int w, int h);

 private:
  struct Atlas {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool tried = false;
  };
  // The atlas page a frame lives on, loaded the first time it is drawn, so a
  // room only holds the pages it shows.
  const Atlas* page(int index, Density density);
  void release(std::vector<Atlas>& pages);
  std::vector<Atlas>& pages(Density d) { return d == Density::dense ? dense_ : d == Density::x2 ? high_ : low_; }
  void draw(const DrawItem& item, const Letterbox& box, Density density);
  bool save_png(int w, int h);

  SDL_Renderer* renderer_;
  const SpriteCatalogue* catalogue_ = nullptr;
  std::vector<Atlas> low_, high_, dense_;
  Density density_in_use_ = Density::x1;
  std::int64_t presented_ = 0;
  std::int64_t capture_frame_ = 0;
  std::string capture_path_;
  bool captured_ = false;
  std::set<const Sprite*> missing_;  // pictures already reported as unrendered
};

}  // namespace tb
