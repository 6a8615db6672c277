#pragma once
#include <cstdint>
#include <optional>

namespace tb {

// The mixer's time while its output is held up: a page's audio context that
// may not start before the person's touch has ended, or one the system
// stopped. The mixer keeps time as if its sound were heard, so that when the
// output comes only the latest kKeep frames wait for it: a touch's note asked
// for within them is heard from its start, and nothing asked for long before
// (a jingle at the start, a note held a second ago) comes late.
class HeldOutput {
 public:
  static constexpr double kRate = 48000;
  static constexpr double kStall = 0.03;          // seconds without a pull: held up
  static constexpr std::uint32_t kKeep = 4800;    // 100 ms
  static constexpr std::uint32_t kMostOwed = 10 * 48000;  // after a longer freeze, this much

  explicit HeldOutput(std::uint32_t chunk) : chunk_(chunk) {}

  // One turn of the mixer's thread: where the output has read to, the time in
  // seconds, and whether the sound is paused (a hidden page), when the mixer
  // stands still with its output. Returns the chunks to render now as if
  // they were played.
  std::uint32_t turn(std::uint32_t read, double now, bool paused);
  // The mixer moved the read position itself (dropping what it rendered
  // beyond kKeep): no pull by the output.
  void moved(std::uint32_t read) { seen_ = read; }
  // Where the read position goes so that at most kKeep frames wait.
  static std::optional<std::uint32_t> drop_to(std::uint32_t read, std::uint32_t write) {
    if (write - read <= kKeep) return std::nullopt;
    return write - kKeep;
  }

 private:
  std::uint32_t chunk_;
  bool started_ = false, held_ = false;
  std::uint32_t seen_ = 0;
  double pulled_ = 0, last_ = 0, owed_ = 0;  // owed in frames
};

}  // namespace tb
