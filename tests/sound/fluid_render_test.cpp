// Rendering through FluidSynth: tuning corrections reach the sound, and
// a clip does not depend on what the same renderer played before.
#include <gtest/gtest.h>

#include "assets/sound/analysis.hpp"
#include "assets/sound/clips.hpp"
#include "assets/sound/fluid_render.hpp"

namespace tb::sound {
namespace {

double rendered_cents(FluidRenderer& r, int key, int hundredths) {
  const std::vector<MidiEvent> ev{{0, MidiEvent::program, 0, 75},
                                  {0, MidiEvent::tune, 0, key, hundredths},
                                  {0, MidiEvent::note_on, 0, key, 100}};
  const Sound s = r.render(ev, kRate);
  const double hz = partial_hz(to_mono(s.lr), s.rate, 0.125, 0.5, midi_hz(key));
  return hz > 0 ? cents_between(hz, midi_hz(key)) : 1e9;
}

TEST(FluidRender, RetuningAKeyMovesItsPitchByThatMuch) {
  FluidRenderer r(TB_SOUNDFONT);
  ASSERT_TRUE(r.ok());
  const double plain = rendered_cents(r, 69, 0);
  EXPECT_NEAR(rendered_cents(r, 69, 2500) - plain, 25.0, 1.5);
  EXPECT_NEAR(rendered_cents(r, 69, -1500) - plain, -15.0, 1.5);
  // The retuning ends with its clip.
  EXPECT_NEAR(rendered_cents(r, 69, 0), plain, 0.5);
}

TEST(FluidRender, TunedNotesLandOnEqualTemperament) {
  FluidRenderer r(TB_SOUNDFONT);
  for (int program : {40, 98, 107})
    for (int key : {60, 72, 81}) {
      const Sound s = instrument_note(r, program, key);
      // The tuning loop converges by its own measure; the bank's tests check
      // the notes with an independent one.
      const double hz = partial_frequency(to_mono(s.lr), s.rate, midi_hz(key), 0.15, 0.8);
      ASSERT_GT(hz, 0) << program << " " << key;
      EXPECT_NEAR(cents_between(hz, midi_hz(key)), 0.0, 2.0) << program << " " << key;
    }
}

TEST(FluidRender, AClipSoundsTheSameWhateverWasRenderedBefore) {
  FluidRenderer r(TB_SOUNDFONT);
  const std::vector<MidiEvent> note{{0, MidiEvent::program, 0, 111}, {0, MidiEvent::note_on, 0, 69, 100},
                                    {kRate, MidiEvent::note_off, 0, 69}};
  const Sound first = r.render(note, kRate * 3 / 2);
  // A held violin note and a retuned key, never released.
  r.render({{0, MidiEvent::program, 0, 40}, {0, MidiEvent::tune, 0, 69, 3000}, {0, MidiEvent::note_on, 0, 69, 127}},
           kRate);
  EXPECT_EQ(r.render(note, kRate * 3 / 2).lr, first.lr);
}

TEST(FluidRender, AMissingSoundfontIsReported) {
  FluidRenderer r("/nonexistent/font.sf2");
  EXPECT_FALSE(r.ok());
  EXPECT_THROW(r.render({}, 64), std::runtime_error);
}

}  // namespace
}  // namespace tb::sound
