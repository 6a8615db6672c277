#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/sprite.hpp"
#include "platform/common/ad_placeholder.hpp"
#include "platform/common/ink_tiles.hpp"
#include "platform/common/letterbox.hpp"

namespace tb {

// Draws the draw list into the window's real pixels: the screen space is
// letterboxed into the output and pictures come from the atlas whose density
// fits the output best (desktop_density: 1x, 2x, or the dense set on a screen
// more than twice the space). Only one density is held at a time.
//
// Only the ink of a picture is drawn: each frame is cut into the atlas tiles
// that hold some (`ink_tiles`), opaque tiles are drawn without blending, a
// tile that opaque tiles in front of it hide is not drawn, and runs of tiles
// on one page go in one call. A frame whose draw list, output size and
// overlay equal the last one's is neither drawn nor presented.
class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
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
  // What to draw over each frame, in the output's w x h device pixels.
  std::function<AdPlaceholder::Scene(int w, int h)> overlay;
  // The next frame is drawn even if it equals the last (the window was
  // uncovered or its pixels lost).
  void invalidate() { last_valid_ = false; }
  // Cutting to ink and skipping hidden tiles; off, every picture is drawn
  // whole (to compare against). SDL's own software renderer rounds each quad
  // to whole pixels by itself, so tiles would not meet there: it draws whole.
  void set_cutting(bool on) { cutting_ = on; }
  // Output pixels filled by the last drawn frame (the bars not counted), and
  // frames drawn (presented frames that equalled the last are not).
  double pixels_drawn() const { return pixels_drawn_; }
  std::size_t quads_drawn() const { return quads_drawn_; }
  std::int64_t drawn() const { return drawn_; }
  // Atlas pages loaded now, of both densities.
  std::size_t pages_held() const;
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
    std::int64_t used = 0;  // the last drawn frame (counted by drawn_) that drew from it
  };
  // One quad to draw, in back-to-front order once planned.
  struct Planned {
    PictureQuad quad;
    SDL_Texture* texture;
    int w, h;
    bool opaque;
  };
  // The atlas page a frame lives on, loaded the first time it is drawn, so a
  // room only holds the pages it shows.
  const Atlas* page(int index, Density density);
  void release(std::vector<Atlas>& pages);
  std::vector<Atlas>& pages(Density d) { return d == Density::dense ? dense_ : d == Density::x2 ? high_ : low_; }
  std::map<const AtlasCell*, std::vector<InkTile>>& tiles_of(Density d) {
    return d == Density::dense ? tiles_dense_ : d == Density::x2 ? tiles_2x_ : tiles_1x_;
  }
  // Lets go of the pages no frame has drawn from for a while.
  void release_unused();
  void draw(const DrawItem& item, const Letterbox& box, Density density);
  void left_out(const DrawItem& item);
  // The ink tiles of a cell of the page last loaded at that density.
  const std::vector<InkTile>* tiles(const AtlasCell& cell, Density density);
  void cut_page(SDL_Surface* rgba, int index, Density density);
  void plan(const DrawList& list, const Letterbox& box, const SDL_Rect& space, Density density);
  void draw_plan();
  bool unchanged(const DrawList& list, int w, int h, const AdPlaceholder::Scene& over) const;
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
  // Ink tiles of every cell on a loaded page, by cell, per density.
  std::map<const AtlasCell*, std::vector<InkTile>> tiles_1x_, tiles_2x_, tiles_dense_;
  bool cutting_ = true;
  std::vector<Planned> plan_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Rect> fill_;  // where the room's colour shows
  SDL_Rect space_{0, 0, 0, 0};  // the letterboxed space of the frame being drawn
  double pixels_drawn_ = 0;
  std::size_t quads_drawn_ = 0;
  std::int64_t drawn_ = 0;
  // The last drawn frame, to skip one that would look the same.
  bool last_valid_ = false;
  DrawList last_list_;
  int last_w_ = 0, last_h_ = 0;
  AdPlaceholder::Scene last_over_;
};

}  // namespace tb
