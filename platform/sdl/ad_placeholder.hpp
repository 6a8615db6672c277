#pragma once
// Draws over the app what the simulated ad network shows, where a real
// network would show its advertisements: the banner strip at the banner's
// place, and for an interstitial or a rewarded video a card over the whole
// window with a close mark. The app's frames run on underneath.
#include <SDL.h>

#include "ads/simulated_network.hpp"

namespace tb {

class SdlRenderer;
class SpriteCatalogue;

class AdPlaceholder {
 public:
  explicit AdPlaceholder(ads::SimulatedNetwork& network) : network_(network) {}
  void set_catalogue(const SpriteCatalogue* catalogue) { catalogue_ = catalogue; }
  // Draws into an output of w x h device pixels.
  void draw(SDL_Renderer* sdl, SdlRenderer& pictures, int w, int h);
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
