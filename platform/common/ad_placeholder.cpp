/*
 * Lays out the simulated network's current view as pictures and tests presses against the same
 * layout. scene() stores the output size and press() places the close mark from it, so a press is
 * judged against the output last drawn. Before the first scene() call the mark has no area and no
 * press can hit it.
 */
#include "platform/common/ad_placeholder.hpp"

#include <algorithm>

#include "engine/sprite.hpp"

namespace tb {
namespace {

// The close mark's size and margin against the window's short side.
constexpr double kMarkShare = 0.1;

}  // namespace

AdPlaceholder::Box AdPlaceholder::close_mark() const {
  double side = std::min(w_, h_) * kMarkShare;
  // In an 800x480 output the side is 48, so the mark spans x 740 to 788 and y 12 to 60.
  return {w_ - side * 1.25, side * 0.25, side, side};
}

AdPlaceholder::Scene AdPlaceholder::scene(int w, int h) {
  w_ = w;
  h_ = h;
  Scene out;
  if (!catalogue_) return out;
  auto picture = [this](const char* name) { return catalogue_->find(name); };
  ads::SimulatedNetwork::View v = network_.view();
  if (v.banner) {
    if (const Sprite* s = picture("reklam_yeri_bant"))
      out.pieces.push_back({s, 0, v.banner_x, v.banner_y, ads::SimulatedNetwork::kBannerWidth / s->width});
  }
  if (v.card == ads::SimulatedNetwork::Card::none) return out;
  out.dim = true;
  bool rewarded = v.card == ads::SimulatedNetwork::Card::rewarded;
  if (const Sprite* s = picture(rewarded ? "reklam_yeri_odul" : "reklam_yeri_kart")) {
    // The smaller ratio keeps the whole card within 80 percent of both sides: a 400x400 picture in
    // 800x480 gets min(1.6, 0.96) = 0.96.
    double k = std::min(w * 0.8 / s->width, h * 0.8 / s->height);
    out.pieces.push_back({s, 0, (w - s->width * k) / 2, (h - s->height * k) / 2, k});
  }
  if (const Sprite* s = picture("reklam_yeri_kapat")) {
    Box b = close_mark();
    out.pieces.push_back({s, v.card_closable ? 1 : 0, b.x, b.y, b.w / s->width});
  }
  return out;
}

bool AdPlaceholder::press(double x, double y) {
  ads::SimulatedNetwork::View v = network_.view();
  if (v.card != ads::SimulatedNetwork::Card::none) {
    if (close_mark().contains(x, y)) network_.close_card();
    return true;
  }
  Box banner{v.banner_x, v.banner_y, ads::SimulatedNetwork::kBannerWidth, ads::SimulatedNetwork::kBannerHeight};
  return v.banner && banner.contains(x, y);
}

}  // namespace tb
