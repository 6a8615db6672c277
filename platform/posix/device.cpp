/*
 * Answers the desktop's questions about display size and network state, and hands web addresses to
 * the system's opener.
 */
#include "platform/posix/device.hpp"

#include "platform/common/web_address.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace tb {

bool network_interface_up() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    unsigned flags = i->ifa_flags;
    // All three conditions must hold for one and the same interface; the loop stops at the first
    // that meets them.
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

int DesktopDevice::display_width() const {
  // The size stays 800x480 when no size function was given.
  int w = 800, h = 480;
  if (display_size_) display_size_(w, h);
  return w;
}

int DesktopDevice::display_height() const {
  int w = 800, h = 480;
  if (display_size_) display_size_(w, h);
  return h;
}

bool DesktopDevice::network_connected() const {
  auto now = std::chrono::steady_clock::now();
  // A zero time point means never checked, so the first call always asks; later calls reuse the
  // answer until more than a second has passed.
  if (checked_ == std::chrono::steady_clock::time_point{} || now - checked_ > std::chrono::seconds(1)) {
    online_ = network_interface_up();
    checked_ = now;
  }
  return online_;
}

void DesktopDevice::open_url(std::string_view address) {
  if (!openable_url(address)) return;
  std::string url(address);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), url.data(), nullptr};
  pid_t pid = 0;
  // An argument list and no shell: nothing in the address is ever run.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return;
  // The child has to be waited for or it stays a zombie after it exits; a detached thread does so
  // without holding up the caller.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

}  // namespace tb
