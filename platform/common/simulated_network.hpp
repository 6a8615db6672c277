#pragma once
// The project's own advertising network, since no mobile ad network exists
// on a desktop or in tests. It behaves as a real one does where the app can
// tell: an interstitial is ready only while the network has advertisements to
// give (`--ad-ready on`, `adready on`) and not again after it was shown until
// the next load; the banner is 320 x 50 device pixels. The desktop window draws
// what it shows from view().
#include <functional>
#include <string>
#include <vector>

#include "engine/platform.hpp"

namespace tb::ads {

// Tags every request carries: the app is made for young children, so each
// request asks for child-directed treatment and non-personalised ads only.
struct RequestTags {
  bool child_directed = false;
  bool non_personalised = false;
};

struct AdRequest {
  enum class What { init, interstitial, banner, rewarded_init, rewarded };
  What what = What::init;
  std::string unit;  // the identifier the request names ("" when it names none)
  RequestTags tags;
};

class SimulatedNetwork : public AdService {
 public:
  static constexpr double kBannerWidth = 320, kBannerHeight = 50;  // device pixels
  static constexpr double kCloseWorksAfter = 5;   // seconds a card shows before its close mark works
  static constexpr double kCardClosesAfter = 15;  // seconds until a card closes by itself

  // Whether the network has advertisements to fill requests with.
  void set_fill(bool on) { fill_ = on; }
  bool fill() const { return fill_; }
  // Seconds on the desktop's clock, for how long a card has shown; without
  // one (headless) a card stays until it is closed.
  void set_clock(std::function<double()> now) { now_ = std::move(now); }

  void init(std::string_view app_id) override;
  void interstitial_load() override;
  InterstitialStatus interstitial_status() override;
  void interstitial_show() override;
  void banner_add(std::string_view unit_id, int size_code, double x, double y) override;
  void banner_move(double x, double y) override;
  void banner_remove() override;
  double banner_width() const override { return kBannerWidth; }
  double banner_height() const override { return kBannerHeight; }
  void rewarded_init(std::string_view unit_id) override;
  void rewarded_show() override;

  // What the network puts on the device's screen.
  enum class Card { none, interstitial, rewarded };
  struct View {
    bool banner = false;
    double banner_x = 0, banner_y = 0;  // top left, device pixels
    Card card = Card::none;
    bool card_closable = false;  // its close mark works
  };
  // Closes a card that has shown for its full time, then tells what shows.
  View view();
  // The card's close mark was touched: closes it once the mark works.
  bool close_card();

  const std::vector<AdRequest>& requests() const { return requests_; }

 private:
  void request(AdRequest::What what, std::string_view unit);
  void open_card(Card card);
  double now() const { return now_ ? now_() : 0; }

  std::function<double()> now_;
  bool fill_ = false;
  std::string init_unit_;
  bool shown_since_load_ = false;
  bool rewarded_ready_ = false;
  bool banner_ = false;
  double banner_x_ = 0, banner_y_ = 0;
  Card card_ = Card::none;
  double card_since_ = 0;
  std::vector<AdRequest> requests_;
};

}  // namespace tb::ads
