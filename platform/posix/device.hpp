#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform.hpp"

namespace tb {

// True when a network interface other than loopback is up and running.
bool network_interface_up();

// Device facts and services of a desktop machine (the display size comes
// from the window).
class DesktopDevice : public Device {
 public:
  using SizeFn = std::function<void(int& w, int& h)>;
  explicit DesktopDevice(SizeFn display_size) : display_size_(std::move(display_size)) {}
  int display_width() const override;
  int display_height() const override;
  std::string os_name() const override { return "linux"; }
  bool network_connected() const override;
  // Starts the desktop's opener with the address as its only argument.
  void open_url(std::string_view address) override;

 private:
  SizeFn display_size_;
  // Asked for every frame by some screens; the interfaces change rarely.
  mutable std::chrono::steady_clock::time_point checked_{};
  mutable bool online_ = false;
};

}  // namespace tb
