#include "assets/sound/clips.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <string>

#include "assets/sound/analysis.hpp"

namespace tb::sound {
namespace {

constexpr double kMaxPeak = 0.89;  // -1 dBFS
// A note is heard from 20 dB under its peak; one that takes longer than this
// to get there has its opening lifted by up to kAttackLiftDb.
constexpr double kAnswerWithin = 0.003;
constexpr double kAttackLiftDb = 12;
// A music clip's samples peak at most this many dB over its integrated
// loudness: 7.5 dB under full scale at the music's -26 LUFS, as loud as the
// peaks of most rhythms are of themselves.
constexpr double kMusicPeakOverLoudness = 18.5;
// Stereo that loses more than this when summed to one speaker is stored mono.
constexpr double kMonoLimitDb = -1.5;

// Rounds to the nearest block: 0.01 s is frame 480 and becomes 512.
std::int64_t at_seconds(double s) { return snap_to_block(s * kRate); }

// Writes one melodic line on its own channel. In the parsed steps -1 lets the current note ring
// on, 0 ends it and leaves a rest, and another value is the key to strike. Lines are appended one
// after the other, so the whole list is not in time order.
void add_line(std::vector<MidiEvent>& ev, const Line& line, int channel, double step, std::int64_t end) {
  ev.push_back({0, MidiEvent::program, channel, line.program});
  const std::vector<int> keys = parse_line(line.notes);
  int sounding = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Computed from the index rather than by adding steps up, so rounding stays within half a
    // block however long the line is.
    const std::int64_t at = snap_to_block(double(i) * step);
    if (keys[i] == -1) continue;
    // The off goes in before the on of the same frame, so a repeated key is released before it is
    // struck again.
    if (sounding) ev.push_back({at, MidiEvent::note_off, channel, sounding});
    sounding = keys[i];
    if (sounding) ev.push_back({at, MidiEvent::note_on, channel, sounding, line.velocity});
  }
  if (sounding) ev.push_back({end, MidiEvent::note_off, channel, sounding});
}

std::size_t line_steps(const Line& line) { return parse_line(line.notes).size(); }

std::vector<float> channel(const Sound& s, int c) {
  std::vector<float> out(s.frames());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = s.lr[2 * i + static_cast<std::size_t>(c)];
  return out;
}

// Whole periods of hz that last at least 20 ms.
std::size_t block_frames(int rate, double hz) {
  // At 440 Hz, 0.02 * 440 = 8.8 rounds up to 9 periods, which is 982 frames at 48000. Over whole
  // periods the other harmonics of hz sum to nearly nothing. hz must be above 0.
  return static_cast<std::size_t>(std::lround(rate / hz * std::ceil(0.02 * hz)));
}

// Sums of x demodulated at hz over consecutive blocks of whole periods.
std::vector<std::complex<double>> demodulated_blocks(const std::vector<float>& x, int rate, double hz,
                                                     double from, double len) {
  const std::size_t block = block_frames(rate, hz);
  const auto start = static_cast<std::size_t>(from * rate);
  const std::size_t end = std::min(x.size(), static_cast<std::size_t>((from + len) * rate));
  std::vector<std::complex<double>> out;
  const double w = 2 * std::numbers::pi * hz / rate;
  const std::complex<double> turn = std::polar(1.0, -w);
  for (std::size_t at = start; at + block <= end; at += block) {
    // The phasor restarts from the absolute frame, so phase carries across blocks: a partial
    // exactly at hz keeps one angle, a detuned one turns steadily from block to block.
    std::complex<double> sum = 0, phasor = std::polar(1.0, -w * double(at));
    for (std::size_t i = at; i < at + block; ++i, phasor *= turn) sum += double(x[i]) * phasor;
    out.push_back(sum / double(block));
  }
  return out;
}

// Adds up power from 0.05 s to 1.05 s. It is a sum and not a mean, so compare results only for the
// same hz, rate and length.
double partial_strength(const std::vector<float>& x, int rate, double hz) {
  double total = 0;
  for (const auto& z : demodulated_blocks(x, rate, hz, 0.05, 1.0)) total += std::norm(z);
  return total;
}

// Cuts a one-shot where its level (in 10 ms windows) has fallen `floor_db`
// under its loudest window, with a short fade; the whole render, with a
// longer one, where it rings on.
void cut_after_decay(Sound& s, double floor_db, std::size_t fade) {
  const auto window = static_cast<std::size_t>(s.rate / 100);
  std::vector<double> level;
  for (std::size_t at = 0; at + window <= s.frames(); at += window) level.push_back(rms(s, at, window));
  if (level.empty()) return;
  const double floor = *std::max_element(level.begin(), level.end()) * std::pow(10.0, floor_db / 20);
  // Looks for the last window above the floor, not the first below it, so a dip in a beating note
  // does not end it early.
  std::size_t last = 0;
  for (std::size_t i = 0; i < level.size(); ++i)
    if (level[i] > floor) last = i;
  if (last + 1 >= level.size()) {
    cut(s, s.frames(), static_cast<std::size_t>(0.1 * s.rate));
    return;
  }
  // The fade lies behind the last loud window: with 480-frame windows, last = 99 and fade = 2400,
  // fading starts at 48000 and the cut is at 50400.
  cut(s, std::min(s.frames(), (last + 1) * window + fade), fade);
}

}  // namespace

double loudness_target(Category c) {
  switch (c) {
    case Category::note: return -19;
    case Category::effect: return -19;
    case Category::speech: return -18;
    case Category::music: return -26;
  }
  return -19;
}

double partial_frequency(const std::vector<float>& x, int rate, double hz, double from, double len) {
  const std::vector<std::complex<double>> z = demodulated_blocks(x, rate, hz, from, len);
  if (z.size() < 4) return 0;
  std::complex<double> turn = 0;
  double power = 0;
  for (std::size_t i = 0; i + 1 < z.size(); ++i) {
    // Each step weighed by the partial's amplitude: two reeds a few cents
    // apart then read as the ear's blend of both, not as the louder one.
    const double amplitude = std::sqrt(std::abs(z[i + 1]) * std::abs(z[i]));
    if (amplitude <= 0) continue;
    // The product's angle is the phase step between two blocks. After the division its length
    // equals amplitude, so perfectly even steps make abs(turn) equal to power.
    turn += z[i + 1] * std::conj(z[i]) / amplitude;
    power += amplitude;
  }
  // Phases that wander at random (no partial there) barely add up.
  if (power <= 0 || std::abs(turn) < 0.5 * power) return 0;
  const double block_seconds = double(block_frames(rate, hz)) / rate;
  // At 440 Hz a block lasts 0.02046 s, so a step of 0.1 rad means 0.78 Hz. arg() covers half a
  // turn either way, which gives a reach of about 24 Hz on each side here.
  return hz + std::arg(turn) / (2 * std::numbers::pi * block_seconds);
}

int mono_side(const Sound& s, double fundamental_hz) {
  auto sums_well = [&] {
    if (mono_sum_change(s) < kMonoLimitDb) return false;
    // The overall level can survive the sum while the fundamental cancels, so a known fundamental
    // is tested as well.
    if (fundamental_hz <= 0) return true;
    const double sides = 0.5 * (partial_strength(channel(s, 0), s.rate, fundamental_hz) +
                                partial_strength(channel(s, 1), s.rate, fundamental_hz));
    const double sum = partial_strength(to_mono(s.lr), s.rate, fundamental_hz);
    // These are powers, hence 10 * log10; -1.5 dB means the sum keeps about 71% of the power.
    return sides <= 0 || 10 * std::log10(std::max(sum, 1e-30) / sides) >= kMonoLimitDb;
  };
  if (sums_well()) return kStereo;
  // The mix that keeps the most: one side, or both where they agree.
  int best = 0;
  // Starts below zero so the mix is accepted first, even for silence. A side must then beat it by
  // more than 0.01%, so ties stay with the mix.
  double most = -1;
  for (int side : {0, -1, 1}) {
    Sound m = s;
    make_mono(m, side);
    const double keep = fundamental_hz > 0 ? partial_strength(channel(m, 0), m.rate, fundamental_hz) : rms(m);
    if (keep > most * 1.0001) {
      most = keep;
      best = side;
    }
  }
  return best;
}

Sound stored_form(Sound s, bool loop, int side) {
  // kStereo has to be caught here, because make_mono() reads a positive side as the right channel.
  if (side != kStereo) make_mono(s, side);
  high_pass(s, 20, loop);
  return s;
}

Sound leveled(Sound s, Category c, bool loop) {
  if (!loop) soften_start(s, 0.004);
  if (c == Category::music) {
    // Music sounds under the notes: a sparse rhythm's lone strokes would
    // otherwise stand far over its loudness and, with a note over them, pass
    // the mixer's ceiling. They are held to kMusicPeakOverLoudness.
    const double ceiling = std::pow(10.0, (loudness(s, Loudness::integrated) + kMusicPeakOverLoudness) / 20);
    limit_peaks(s, ceiling, 0.001, 0.06, loop);
  }
  normalise_loudness(s, c == Category::music ? Loudness::integrated : Loudness::momentary_max, loudness_target(c),
                     kMaxPeak);
  // Nor may its loudest moment stand out over a note played on it: 2 LU
  // under every note's, or the whole clip sits lower.
  if (const double loudest = loudness(s, Loudness::momentary_max); c == Category::music && loudest > kMusicLoudestMoment)
    apply_gain(s, std::pow(10.0, (kMusicLoudestMoment - loudest) / 20));
  return s;
}

Sound finished(Sound s, Category c, bool loop, double fundamental_hz) {
  const int side = mono_side(s, fundamental_hz);
  return leveled(stored_form(std::move(s), loop, side), c, loop);
}

Sound instrument_note(FluidRenderer& r, int program, int midi) {
  const double expected = midi_hz(midi);
  double correction = 0;  // in cents
  auto render = [&](double seconds) {
    return r.render({{0, MidiEvent::program, 0, program},
                     {0, MidiEvent::tune, 0, midi, static_cast<int>(std::lround(correction * 100))},
                     {0, MidiEvent::note_on, 0, midi, 100},
                     {at_seconds(kNoteHold), MidiEvent::note_off, 0, midi}},
                    at_seconds(seconds));
  };
  // Tuning looks at the first second only, which a longer render of the
  // same events repeats sample for sample.
  int side = kStereo;
  for (int attempt = 0; attempt < 4; ++attempt) {
    Sound head = render(1.1);
    side = mono_side(head, expected);
    head = stored_form(std::move(head), false, side);
    // Tuned as a tuner hears the stored clip: on its fundamental, from one speaker.
    const double hz = partial_frequency(to_mono(head.lr), head.rate, expected, 0.15, 0.8);
    if (hz <= 0) break;  // nothing steady to measure; leave the preset as it is
    const double off = cents_between(hz, expected);
    if (std::fabs(off) < 0.5) break;
    correction -= off;
  }
  Sound note = stored_form(render(kMaxNoteSeconds), false, side);
  cut_after_decay(note, -60, kRate / 20);
  quicken_attack(note, kAnswerWithin, kAttackLiftDb);
  return leveled(std::move(note), Category::note, false);
}

Sound rhythm_loop(FluidRenderer& r, const DrumPattern& p, int step_frames) {
  const std::vector<Stroke> all = strokes(p);
  const std::int64_t loop = std::int64_t{bar_count(p)} * steps_per_bar(p) * step_frames;
  std::vector<MidiEvent> ev;
  for (const Stroke& s : all)
    ev.push_back({std::int64_t{s.step} * step_frames, MidiEvent::note_on, kDrumChannel, s.key, s.velocity});
  Sound s = r.render(ev, loop + at_seconds(2.5));
  // Echoes go in before the fold, so those past the loop's end wrap into its start. They come 3
  // steps apart at gains 0.4, 0.16, 0.064 and 0.0256.
  if (p.echo) add_echo(s, static_cast<std::size_t>(3 * step_frames), 0.4, 4);
  fold_tail(s, static_cast<std::size_t>(loop));
  return finished(std::move(s), Category::music, true);
}

Sound intro_clip(FluidRenderer& r, const Phrase& phrase, std::int64_t frames, bool loops) {
  std::vector<MidiEvent> ev;
  if (const DrumPattern* p = drum_pattern(phrase.rhythm); p && phrase.rhythm) {
    const std::vector<Stroke> all = strokes(*p);
    const int pattern_steps = bar_count(*p) * steps_per_bar(*p);
    const int steps = phrase.bars * steps_per_bar(*p);
    const double step = double(frames) / steps;
    // Repeats the pattern until the phrase is covered. In a three-bar phrase a two-bar pattern
    // plays just the first bar of its second pass; the test on at drops the rest.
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
  if (loops && !phrase.rhythm) {
    // Held notes with no drum stroke to start them would start the first
    // pass with a step: the phrase breathes at its seam instead, its end
    // fading to silence where its start rises from it.
    cut(s, static_cast<std::size_t>(frames), kRate / 6);
    fade_in(s, kRate / 100);
  } else if (loops) {
    fold_tail(s, static_cast<std::size_t>(frames));
  } else {
    cut(s, static_cast<std::size_t>(frames), kRate / 40);
  }
  return finished(std::move(s), Category::music, loops);
}

Sound song_loop(FluidRenderer& r, const Song& song) {
  // One step is one beat in whole blocks: at 110 bpm, 26181.8 frames become 26176.
  const double step = double(snap_to_block(60.0 / song.bpm * kRate));
  const std::size_t steps = line_steps(song.lines.front());
  const auto frames = static_cast<std::int64_t>(step * double(steps));
  std::vector<MidiEvent> ev;
  for (std::size_t i = 0; i < song.lines.size(); ++i) {
    // The loop length comes from the first line, so a shorter line would hold its last note to the
    // end and a longer one would place notes past it.
    if (line_steps(song.lines[i]) != steps) throw std::runtime_error("song lines differ in length");
    add_line(ev, song.lines[i], static_cast<int>(i), step, frames);
  }
  Sound s = r.render(ev, frames + at_seconds(3));
  fold_tail(s, static_cast<std::size_t>(frames));
  return finished(std::move(s), Category::music, true);
}

Sound percussion(FluidRenderer& r, std::initializer_list<Hit> hits, double seconds) {
  std::vector<MidiEvent> ev;
  for (const Hit& h : hits) ev.push_back({at_seconds(h.at), MidiEvent::note_on, kDrumChannel, h.key, h.velocity});
  Sound s = r.render(ev, at_seconds(seconds));
  // The render stops at the given length even if the hits still ring; the fade hides that edge.
  fade_out(s, kRate / 10);
  return finished(std::move(s), Category::effect, false);
}

Sound melody(FluidRenderer& r, int program, std::initializer_list<Hit> notes, double hold, double seconds) {
  std::vector<MidiEvent> ev{{0, MidiEvent::program, 0, program}};
  for (const Hit& n : notes) {
    ev.push_back({at_seconds(n.at), MidiEvent::note_on, 0, n.key, n.velocity});
    ev.push_back({at_seconds(n.at + hold), MidiEvent::note_off, 0, n.key});
  }
  Sound s = r.render(ev, at_seconds(seconds));
  fade_out(s, kRate / 10);
  return finished(std::move(s), Category::effect, false);
}

}  // namespace tb::sound
