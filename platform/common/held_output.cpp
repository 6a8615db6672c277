#include "platform/common/held_output.hpp"

#include <algorithm>
#include <cmath>

namespace tb {

std::uint32_t HeldOutput::turn(std::uint32_t read, double now, bool paused) {
  if (!started_ || paused || read != seen_) {
    started_ = true;
    held_ = false;
    seen_ = read;
    pulled_ = last_ = now;
    owed_ = 0;
    return 0;
  }
  if (now - pulled_ < kStall) return 0;
  // Held up since the last pull: the time since then is owed, once.
  owed_ = std::min(owed_ + (now - (held_ ? last_ : pulled_)) * kRate, static_cast<double>(kMostOwed));
  held_ = true;
  last_ = now;
  const double chunks = std::floor(owed_ / chunk_);
  owed_ -= chunks * chunk_;
  return static_cast<std::uint32_t>(chunks);
}

}  // namespace tb
