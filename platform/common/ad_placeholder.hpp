#pragma once
// What the simulated ad network shows over the app, where a real network
// would show its advertisements: the banner strip at the banner's place, and
// for an interstitial or a rewarded video a card over the whole output with a
// close mark. The app's frames run on underneath. Laid out here once; the
// desktop window and the browser page only draw the pieces.
#include <cstdint>
#include <vector>

#include "platform/common/simulated_network.hpp"

namespace tb {

struct Sprite;
class SpriteCatalogue;

class AdPlaceholder {
 public:
  // One picture, its top left at (x, y) output pixels, `scale` output pixels
  // a picture pixel.
  struct Piece {
    const Sprite* sprite = nullptr;
    int frame = 0;
    double x = 0, y = 0, scale = 1;
    bool operator==(const Piece&) const = default;
  };
  struct Scene {
    bool dim = false;  // a card: the whole output darkened behind it
    std::vector<Piece> pieces;
    bool operator==(const Scene&) const = default;
  };
  static constexpr std::uint8_t kDim[4] = {20, 24, 36, 235};

  explicit AdPlaceholder(ads::SimulatedNetwork& network) : network_(network) {}
  void set_catalogue(const SpriteCatalogue* catalogue) { catalogue_ = catalogue; }
  // What to draw over an output of w x h device pixels now.
  Scene scene(int w, int h);
  // A press at (x, y) in device pixels: true when an advertisement took it
  // (the card takes every press; its close mark closes it once it works).
  bool press(double x, double y);

 private:
  struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  };
  Box close_mark() const;

  ads::SimulatedNetwork& network_;
  const SpriteCatalogue* catalogue_ = nullptr;
  int w_ = 0, h_ = 0;  // the output last drawn
};

}  // namespace tb
