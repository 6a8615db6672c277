/*
 * Builds up a kind's handler slots by composition and hands out its timer slots to one claimant
 * each.
 */
#include "engine/kind.hpp"

#include <stdexcept>
#include <string>

#include "engine/object.hpp"

namespace tb {

void chain(Handler& slot, Handler then) {
  if (!then) return;
  if (!slot) {
    slot = std::move(then);
    return;
  }
  // Each call wraps the chain so far: adding A, B, C gives ((A, B), C), so when A removes the
  // object both B and C are skipped.
  slot = [first = std::move(slot), then = std::move(then)](World& w, Object& o) {
    first(w, o);
    if (!o.removed) then(w, o);
  };
}

}  // namespace tb

namespace tb {

Handler& claim_timer(Kind& k, int slot, std::string_view by) {
  if (slot < 0 || slot >= kTimers)
    throw std::logic_error("kind " + k.name + ": " + std::string(by) + " asks for timer " +
                           std::to_string(slot) + ", there are 0 to " + std::to_string(kTimers - 1));
  auto i = static_cast<std::size_t>(slot);
  if (!k.timer_claims[i].empty())
    throw std::logic_error("kind " + k.name + ": timer " + std::to_string(slot) + " claimed by " +
                           std::string(k.timer_claims[i]) + " and by " + std::string(by));
  // An empty name would leave the slot looking unclaimed.
  k.timer_claims[i] = by;
  return k.timer[i];
}

}  // namespace tb
