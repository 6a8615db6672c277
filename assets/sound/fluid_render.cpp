/*
 * Renders MIDI events into interleaved stereo floats with FluidSynth, one block at a time. The
 * constructor loads the soundfont into a synth that is never played, and render() plays on a
 * second synth that borrows the font. From the second render on, that playing synth is replaced
 * first. A failed load leaves font_ null without an error from the constructor, and render() then
 * throws.
 */
#include "assets/sound/fluid_render.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <stdexcept>

namespace tb::sound {

FluidRenderer::FluidRenderer(const std::string& soundfont) {
  settings_ = new_fluid_settings();
  fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
  fluid_settings_setint(settings_, "synth.reverb.active", 0);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  fluid_settings_setnum(settings_, "synth.gain", 0.5);
  fluid_settings_setint(settings_, "synth.polyphony", 256);
  keeper_ = new_fluid_synth(settings_);
  if (keeper_) {
    // The last argument keeps the load from assigning presets to this synth's channels, which play
    // nothing. A negative id means failure and leaves font_ null.
    const int id = fluid_synth_sfload(keeper_, soundfont.c_str(), 0);
    if (id >= 0) font_ = fluid_synth_get_sfont_by_id(keeper_, id);
  }
  fresh_synth();
}

// Voices, filters and modulators of one clip must not leak into the next, and
// a reset synth still carries some; a new synth is cheap when it borrows the
// loaded soundfont instead of loading it again.
void FluidRenderer::fresh_synth() {
  drop_synth();
  if (!font_) return;
  synth_ = new_fluid_synth(settings_);
  // If the font cannot be attached, synth_ goes back to null, which render() checks for.
  if (synth_ && fluid_synth_add_sfont(synth_, font_) < 0) drop_synth();
}

void FluidRenderer::drop_synth() {
  if (!synth_) return;
  // Channels let go of their presets first, or taking the soundfont away
  // warns of each one that lost its preset.
  for (int c = 0; c < fluid_synth_count_midi_channels(synth_); ++c) fluid_synth_unset_program(synth_, c);
  fluid_synth_remove_sfont(synth_, font_);  // the keeper frees it
  delete_fluid_synth(synth_);
  synth_ = nullptr;
}

FluidRenderer::~FluidRenderer() {
  // The playing synth goes first because deleting the keeper frees the font it borrows; the
  // settings both synths were made from go last.
  drop_synth();
  if (keeper_) delete_fluid_synth(keeper_);
  if (settings_) delete_fluid_settings(settings_);
}

void FluidRenderer::retune(int channel, int key, double cents) {
  double pitch[128];
  for (int k = 0; k < 128; ++k) pitch[k] = 100.0 * k;
  // The table is in cents, so key 69 with b = 1250 becomes 6900 + 12.5. The key indexes it
  // unchecked and must be 0 to 127.
  pitch[key] += cents;
  // Each channel uses its own tuning program, numbered like the channel, in bank 0. The whole
  // table is replaced, so a later tune event on the channel returns other keys to equal
  // temperament.
  fluid_synth_activate_key_tuning(synth_, 0, channel, "corrected", pitch, 0);
  fluid_synth_activate_tuning(synth_, channel, 0, channel, 0);
}

Sound FluidRenderer::render(std::vector<MidiEvent> events, std::int64_t frames) {
  if (used_) fresh_synth();
  if (!ok() || !synth_) throw std::runtime_error("soundfont not loaded");
  used_ = true;
  // Stability matters: events on the same frame keep the caller's order, so a program or tune
  // event listed before its note still precedes it.
  std::stable_sort(events.begin(), events.end(),
                   [](const MidiEvent& x, const MidiEvent& y) { return x.frame < y.frame; });
  Sound out = silence(static_cast<std::size_t>(frames));
  std::vector<float> left(kBlock), right(kBlock);
  std::size_t next = 0;
  for (std::int64_t at = 0; at < frames; at += kBlock) {
    for (; next < events.size() && events[next].frame <= at; ++next) {
      const MidiEvent& e = events[next];
      switch (e.type) {
        case MidiEvent::note_on: fluid_synth_noteon(synth_, e.channel, e.a, e.b); break;
        case MidiEvent::note_off: fluid_synth_noteoff(synth_, e.channel, e.a); break;
        case MidiEvent::program: fluid_synth_program_change(synth_, e.channel, e.a); break;
        case MidiEvent::bend: fluid_synth_pitch_bend(synth_, e.channel, e.a); break;
        case MidiEvent::control: fluid_synth_cc(synth_, e.channel, e.a, e.b); break;
        case MidiEvent::tune: retune(e.channel, e.a, e.b / 100.0); break;
      }
    }
    // The last block may be short: with 64-frame blocks, 150 frames render as 64, 64 and 22.
    const int n = static_cast<int>(std::min<std::int64_t>(kBlock, frames - at));
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    fluid_synth_write_float(synth_, n, left.data(), 0, 1, right.data(), 0, 1);
    for (int i = 0; i < n; ++i) {
      out.lr[2 * (static_cast<std::size_t>(at) + i)] = left[i];
      out.lr[2 * (static_cast<std::size_t>(at) + i) + 1] = right[i];
    }
  }
  return out;
}

}  // namespace tb::sound
