#include "assets/sound/clips.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "assets/sound/analysis.hpp"

namespace tb::sound {
namespace {

constexpr double kNoteTarget = 0.1;   // -20 dBFS
// Instrument notes sit lower so the harp's spiky high attacks reach the level
// under the peak ceiling like every other voice.
constexpr double kInstrumentTarget = 0.085;  // -21.4 dBFS
constexpr double kLoopTarget = 0.09;
constexpr double kMaxPeak = 0.89;     // -1 dBFS

std::int64_t at_seconds(double s) { return snap_to_block(s * kRate); }

void add_line(std::vector<MidiEvent>& ev, const Line& line, int channel, double step, std::int64_t end) {
  ev.push_back({0, MidiEvent::program, channel, line.program});
  const std::vector<int> keys = parse_line(line.notes);
  int sounding = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::int64_t at = snap_to_block(double(i) * step);
    if (keys[i] == -1) continue;
    if (sounding) ev.push_back({at, MidiEvent::note_off, channel, sounding});
    sounding = keys[i];
    if (sounding) ev.push_back({at, MidiEvent::note_on, channel, sounding, line.velocity});
  }
  if (sounding) ev.push_back({end, MidiEvent::note_off, channel, sounding});
}

std::size_t line_steps(const Line& line) { return parse_line(line.notes).size(); }

}  // namespace

Sound instrument_note(FluidRenderer& r, int program, int midi) {
  const double expected = midi_hz(midi);
  const std::int64_t length = at_seconds(kNoteSeconds);
  double correction = 0;  // in cents
  Sound note;
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::vector<MidiEvent> ev{{0, MidiEvent::program, 0, program},
                              {0, MidiEvent::tune, 0, midi, static_cast<int>(std::lround(correction * 100))},
                              {0, MidiEvent::note_on, 0, midi, 100},
                              {at_seconds(1.2), MidiEvent::note_off, 0, midi}};
    note = r.render(ev, length);
    const std::vector<float> mono = to_mono(note.lr);
    const double hz = measure_frequency(mono, kRate / 8, kRate * 3 / 5, expected);
    if (hz <= 0) break;  // nothing steady to measure; leave the preset as it is
    const double off = cents_between(hz, expected);
    if (std::fabs(off) < 1.0) break;
    correction -= off;
  }
  cut(note, static_cast<std::size_t>(length), kRate / 12);
  normalise(note, kInstrumentTarget, kMaxPeak, 0, static_cast<std::size_t>(0.6 * kRate));
  return note;
}

Sound rhythm_loop(FluidRenderer& r, const DrumPattern& p, int step_frames) {
  const std::vector<Stroke> all = strokes(p);
  const std::int64_t loop = std::int64_t{bar_count(p)} * steps_per_bar(p) * step_frames;
  std::vector<MidiEvent> ev;
  for (const Stroke& s : all)
    ev.push_back({std::int64_t{s.step} * step_frames, MidiEvent::note_on, kDrumChannel, s.key, s.velocity});
  Sound s = r.render(ev, loop + at_seconds(2.5));
  if (p.echo) add_echo(s, static_cast<std::size_t>(3 * step_frames), 0.4, 4);
  fold_tail(s, static_cast<std::size_t>(loop));
  normalise(s, kLoopTarget, kMaxPeak);
  return s;
}

Sound intro_clip(FluidRenderer& r, const Phrase& phrase, std::int64_t frames, bool loops) {
  std::vector<MidiEvent> ev;
  if (const DrumPattern* p = drum_pattern(phrase.rhythm); p && phrase.rhythm) {
    const std::vector<Stroke> all = strokes(*p);
    const int pattern_steps = bar_count(*p) * steps_per_bar(*p);
    const int steps = phrase.bars * steps_per_bar(*p);
    const double step = double(frames) / steps;
    for (int rep = 0; rep * pattern_steps < steps; ++rep)
      for (const Stroke& s : all) {
        const int at = rep * pattern_steps + s.step;
        if (at < steps)
          ev.push_back({snap_to_block(at * step), MidiEvent::note_on, kDrumChannel, s.key, s.velocity - 10});
      }
  }
  const auto expected = static_cast<std::size_t>(phrase.bars * phrase.steps_per_bar);
  for (std::size_t i = 0; i < phrase.lines.size(); ++i) {
    if (line_steps(phrase.lines[i]) != expected)
      throw std::runtime_error("intro " + std::string(phrase.clip) + " line does not fill its bars");
    add_line(ev, phrase.lines[i], static_cast<int>(i), double(frames) / double(expected), frames);
  }
  Sound s = r.render(ev, frames + (loops ? at_seconds(3) : 0));
  if (loops)
    fold_tail(s, static_cast<std::size_t>(frames));
  else
    cut(s, static_cast<std::size_t>(frames), kRate / 40);
  normalise(s, kNoteTarget, kMaxPeak);
  return s;
}

Sound song_loop(FluidRenderer& r, const Song& song) {
  const double step = double(snap_to_block(60.0 / song.bpm * kRate));
  const std::size_t steps = line_steps(song.lines.front());
  const auto frames = static_cast<std::int64_t>(step * double(steps));
  std::vector<MidiEvent> ev;
  for (std::size_t i = 0; i < song.lines.size(); ++i) {
    if (line_steps(song.lines[i]) != steps) throw std::runtime_error("song lines differ in length");
    add_line(ev, song.lines[i], static_cast<int>(i), step, frames);
  }
  Sound s = r.render(ev, frames + at_seconds(3));
  fold_tail(s, static_cast<std::size_t>(frames));
  normalise(s, kNoteTarget, kMaxPeak);
  return s;
}

Sound percussion(FluidRenderer& r, std::initializer_list<Hit> hits, double seconds) {
  std::vector<MidiEvent> ev;
  for (const Hit& h : hits) ev.push_back({at_seconds(h.at), MidiEvent::note_on, kDrumChannel, h.key, h.velocity});
  Sound s = r.render(ev, at_seconds(seconds));
  fade_out(s, kRate / 10);
  normalise(s, kNoteTarget, kMaxPeak);
  return s;
}

Sound melody(FluidRenderer& r, int program, std::initializer_list<Hit> notes, double hold, double seconds) {
  std::vector<MidiEvent> ev{{0, MidiEvent::program, 0, program}};
  for (const Hit& n : notes) {
    ev.push_back({at_seconds(n.at), MidiEvent::note_on, 0, n.key, n.velocity});
    ev.push_back({at_seconds(n.at + hold), MidiEvent::note_off, 0, n.key});
  }
  Sound s = r.render(ev, at_seconds(seconds));
  fade_out(s, kRate / 10);
  normalise(s, kNoteTarget, kMaxPeak);
  return s;
}

}  // namespace tb::sound
