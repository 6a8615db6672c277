#pragma once
// The app leaving the foreground (its window unfocused or minimised, its page
// hidden) and coming back, the same on every platform: while away nothing
// stays held down and nothing sounds; back, the screen and its sounds go on
// where they were.
#include "engine/input.hpp"
#include "engine/mixer.hpp"

namespace tb {

inline void went_to_background(Input& input, Mixer* mixer) {
  input.release_all();
  if (mixer) mixer->set_paused(true);
}

inline void came_to_foreground(Mixer* mixer) {
  if (mixer) mixer->set_paused(false);
}

}  // namespace tb
