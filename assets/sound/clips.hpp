#pragma once
// How each kind of clip in the bank is made.
#include <string_view>

#include "assets/sound/drum_patterns.hpp"
#include "assets/sound/dsp.hpp"
#include "assets/sound/fluid_render.hpp"
#include "assets/sound/phrases.hpp"

namespace tb::sound {

// A note is held this long, then rings until it decays to -60 dB, at most
// kMaxNoteSeconds in all.
inline constexpr double kNoteHold = 1.2;
inline constexpr double kMaxNoteSeconds = 4.0;

// Each kind of clip has one loudness the ear hears: the loudest 400 ms of a
// one-shot, the whole of a loop, intro or song (music also keeps its loudest
// 400 ms 2 LU under a note's and its peaks 18.5 dB over its loudness, so a
// note played over it stands out and does not reach the mixer's ceiling).
enum class Category { note, effect, speech, music };
double loudness_target(Category c);  // LUFS
// The loudest 400 ms of a music clip at most (LUFS).
inline constexpr double kMusicLoudestMoment = -21;
// How every clip leaves the generator: mono where a phone's one speaker would
// lose its stereo (channels out of phase, or its fundamental partial, where
// given, cancelling), DC and rumble under 20 Hz filtered out, a soft start
// where it does not start at silence (a loop keeps its seam instead), and
// its category's loudness under the peak ceiling.
Sound finished(Sound s, Category c, bool loop, double fundamental_hz = 0);
// The steps of finished(): which mix to store (kStereo, or make_mono's side
// for one channel; a note's fundamental is judged over its first second);
// that mix with the high pass; the soft start and the level.
inline constexpr int kStereo = 2;
int mono_side(const Sound& s, double fundamental_hz = 0);
Sound stored_form(Sound s, bool loop, int side);
Sound leveled(Sound s, Category c, bool loop);
// Frequency of the partial near `hz`, from how fast its phase turns: `x`
// demodulated at hz in blocks of whole periods, over [from, from + len) s.
// 0 where that partial is too weak to follow.
double partial_frequency(const std::vector<float>& x, int rate, double hz, double from, double len);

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
