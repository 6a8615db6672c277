#pragma once
// How each kind of clip in the bank is made.
#include <string_view>

#include "assets/sound/drum_patterns.hpp"
#include "assets/sound/dsp.hpp"
#include "assets/sound/fluid_render.hpp"
#include "assets/sound/phrases.hpp"

namespace tb::sound {

inline constexpr double kNoteSeconds = 1.6;

// One note of a General MIDI program, tuned to equal temperament by
// measuring the rendered note and bending it back where the preset is off.
Sound instrument_note(FluidRenderer& r, int program, int midi);
// One pass of the rhythm at the given step length, its ringing tail folded
// back onto its start.
Sound rhythm_loop(FluidRenderer& r, const DrumPattern& p, int step_frames);
// The intro over its rhythm's drums, exactly `frames` long.
Sound intro_clip(FluidRenderer& r, const Phrase& phrase, std::int64_t frames, bool loops);
Sound song_loop(FluidRenderer& r, const Song& song);
// Percussion hits: (seconds, key, velocity).
struct Hit {
  double at;
  int key, velocity;
};
Sound percussion(FluidRenderer& r, std::initializer_list<Hit> hits, double seconds);
// Notes of one program: (seconds, key, velocity).
Sound melody(FluidRenderer& r, int program, std::initializer_list<Hit> notes, double hold, double seconds);

}  // namespace tb::sound
