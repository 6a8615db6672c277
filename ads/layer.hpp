#pragma once
// The advertising layer as handlers use it: every call is traced, then handed
// to the platform's ad network, from the update thread, never waiting for it.
#include <string>
#include <string_view>

#include "engine/platform.hpp"
#include "engine/trace.hpp"

namespace tb {
class World;
}

namespace tb::ads {

// The trace's word for a status: "Ready" or "Not Ready".
std::string_view status_word(InterstitialStatus status);

class AdLayer {
 public:
  void bind(AdService& service, const Trace& trace) {
    service_ = &service;
    trace_ = &trace;
  }
  bool bound() const { return service_ != nullptr; }

  void init(std::string_view app_id);
  void interstitial_load();
  InterstitialStatus interstitial_status();
  void interstitial_show();
  // Asks for the status and shows the interstitial only when it is ready.
  bool show_interstitial_if_ready();
  // Traced only when the banner really moves: it is placed every frame.
  void banner_add(std::string_view unit_id, int size_code, double x, double y);
  void banner_move(double x, double y);
  void banner_remove();
  double banner_width() const { return service_->banner_width(); }
  double banner_height() const { return service_->banner_height(); }
  void rewarded_init(std::string_view unit_id);
  void rewarded_show();

 private:
  void emit(const std::string& line) const { trace_->emit("ad " + line); }
  AdService* service_ = nullptr;
  const Trace* trace_ = nullptr;
  bool banner_known_ = false;
  double banner_x_ = 0, banner_y_ = 0;
};

// The world's ad layer, bound to its network on first use.
AdLayer& layer(World& world);

}  // namespace tb::ads
