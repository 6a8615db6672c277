/*
 * Shares a fixed pool of voices among sounds, counting time in frames, and tells the audio output
 * which voice to start or stop. id() turns a name into an index into sounds_, which both handles
 * and voices store, so entries are appended and keep their place. play() picks a voice and notes
 * its first and end frame; whether a voice is alive or heard is then worked out from frame_ when
 * asked, so the frame must be set before a frame's plays. attach() belongs before the first id(),
 * because an entry's length and clip are read from the source once.
 */
#include "engine/sound.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/number.hpp"
#include "engine/platform.hpp"

namespace tb {

void SoundSystem::attach(AudioOut* out, const SoundSource* sounds, const Trace* trace) {
  out_ = out;
  source_ = sounds;
  trace_ = trace;
}

SoundId SoundSystem::id(std::string_view asset) {
  std::string key(asset);
  if (auto it = ids_.find(key); it != ids_.end()) return SoundId{it->second};
  Entry e;
  e.name = key;
  // Without a source the entry stays known and lasts kStandInSeconds, which is 60 frames.
  double seconds = kStandInSeconds;
  if (source_) {
    auto s = source_->find(asset);
    e.known = s.has_value();
    if (s) {
      seconds = s->seconds;
      e.clip = ClipId{s->clip, true};
    }
  }
  // Rounds up so the last part of a sound keeps its frame: 0.51 s is 30.6 frames and becomes 31.
  // The tolerance keeps a rounding error just above a whole number from adding one more.
  auto frames = static_cast<std::int64_t>(std::ceil(seconds * kFramesPerSecond - kTolerance));
  e.frames = frames < 1 ? 1 : frames;
  const int id = static_cast<int>(sounds_.size());
  sounds_.push_back(std::move(e));
  ids_.emplace(std::move(key), id);
  return SoundId{id};
}

void SoundSystem::prepare(std::span<const SoundId> sounds) const {
  if (!source_) return;
  // These views point into the entries' names, and a later id() may move the entries, so they hold
  // only for this call.
  std::vector<std::string_view> names;
  names.reserve(sounds.size());
  for (SoundId s : sounds)
    if (known(s)) names.push_back(name(s));
  source_->prepare(names);
}

bool SoundSystem::known(SoundId sound) const {
  return sound.index >= 0 && static_cast<std::size_t>(sound.index) < sounds_.size() &&
         sounds_[static_cast<std::size_t>(sound.index)].known;
}

const std::string& SoundSystem::name(SoundId sound) const {
  if (sound.index < 0 || static_cast<std::size_t>(sound.index) >= sounds_.size())
    throw std::out_of_range("no such sound handle");
  return sounds_[static_cast<std::size_t>(sound.index)].name;
}

std::int64_t SoundSystem::length_frames(SoundId sound) const {
  return sounds_.at(static_cast<std::size_t>(sound.index)).frames;
}

// Read once, at the sound's first play, when its samples are needed anyway.
void SoundSystem::measure(Entry& e) const {
  if (e.measured) return;
  // Nothing to read: the table stays empty, which loudness_ahead() takes as full loudness.
  if (!source_ || !e.known) {
    e.measured = true;
    return;
  }
  const PcmClip clip = source_->samples(e.clip.index);
  // A clip still being decoded is measured at a later play, once it is whole;
  // until then it counts as loud all through.
  if (clip.decoded) return;
  e.measured = true;
  if (!clip) return;
  constexpr std::size_t kPerFrame = kSampleRate / kFramesPerSecond;
  const auto channels = static_cast<std::size_t>(clip.channels);
  const std::size_t values = clip.frames * channels;
  // One entry per frame of play, rounded up: a clip of two and a half frames gets three, the last
  // from a shorter run of samples.
  e.ahead.assign((clip.frames + kPerFrame - 1) / kPerFrame, 0.0f);
  for (std::size_t f = 0; f < e.ahead.size(); ++f) {
    const std::int16_t* from = clip.samples + f * kPerFrame * channels;
    const std::int16_t* to = clip.samples + std::min(values, (f + 1) * kPerFrame * channels);
    // Blocks of a fixed length and the extremes kept apart, so it vectorises.
    constexpr std::ptrdiff_t kBlock = 32;
    std::int16_t high = 0, low = 0;
    const std::int16_t* p = from;
    for (; to - p >= kBlock; p += kBlock)
      for (std::ptrdiff_t i = 0; i < kBlock; ++i) {
        high = std::max(high, p[i]);
        low = std::min(low, p[i]);
      }
    for (; p < to; ++p) {
      high = std::max(high, *p);
      low = std::min(low, *p);
    }
    // Negated as int because -(-32768) does not fit 16 bits; that sample gives exactly 1.0.
    e.ahead[f] = static_cast<float>(std::max(-static_cast<int>(low), static_cast<int>(high))) / 32768.0f;
  }
  // Running backwards turns each frame's own peak into the peak of all that follows: 0.2, 0.5, 0.1
  // becomes 0.5, 0.5, 0.1. The table never rises, so a one-shot that has fallen below hearing
  // stays there.
  for (std::size_t f = e.ahead.size(); f-- > 1;) e.ahead[f - 1] = std::max(e.ahead[f - 1], e.ahead[f]);
}

float SoundSystem::loudness_ahead(const Voice& v) const {
  const Entry& e = sounds_[static_cast<std::size_t>(v.sound)];
  if (e.ahead.empty()) return 1.0f;
  const auto played = static_cast<std::size_t>(std::max<std::int64_t>(0, frame_ - v.start));
  return played < e.ahead.size() ? e.ahead[played] : 0.0f;
}

// Less important first, then quieter from now on, then older.
bool SoundSystem::gives_way_before(const Voice& a, const Voice& b) const {
  if (!same(a.priority, b.priority)) return above(a.priority, b.priority);
  const float la = loudness_ahead(a), lb = loudness_ahead(b);
  if (la != lb) return la < lb;
  // Each play gets its own serial, so two playing voices never tie and the choice does not hang on
  // their place in the array.
  return a.serial < b.serial;
}

// Every voice is heard here: the one a request of `priority` may take, if any.
SoundSystem::Voice* SoundSystem::victim(double priority) {
  // For a request of priority 2, a voice of priority 1 is passed over while those of 2 and 3 may
  // be taken. Null means nothing may give way.
  Voice* chosen = nullptr;
  for (auto& v : voices_) {
    if (v.loop || below(v.priority, priority)) continue;
    if (same(v.priority, priority) && v.start == frame_) continue;  // just struck
    if (!chosen || gives_way_before(v, *chosen)) chosen = &v;
  }
  return chosen;
}

bool SoundSystem::play(SoundId sound, double priority, bool loop) {
  if (sound.index < 0 || static_cast<std::size_t>(sound.index) >= sounds_.size())
    throw std::out_of_range("no such sound handle");
  Entry& entry = sounds_[static_cast<std::size_t>(sound.index)];
  // A loop counts as heard whatever its samples are, so it needs no table.
  if (!loop) measure(entry);
  const bool traced = tracing();
  std::string line;
  if (traced) line = "play " + entry.name + ' ' + format_number(priority) + (loop ? " 1" : " 0");
  // An idle voice first, so a note still ringing below hearing plays out;
  // then one whose sound is no longer heard.
  Voice* chosen = nullptr;
  for (auto& v : voices_)
    if (!alive(v)) {
      chosen = &v;
      break;
    }
  for (auto& v : voices_)
    if (!chosen && !heard(v)) chosen = &v;
  if (!chosen) {
    chosen = victim(priority);
    if (!chosen) {
      if (traced) trace_->emit(line + " refused");
      return false;
    }
    // The old sound's name has to be read before the voice is overwritten below.
    if (traced) line += " took " + name(SoundId{chosen->sound});
  }
  if (traced) trace_->emit(line);
  int index = static_cast<int>(chosen - voices_.data());
  // busy stays set when a one-shot reaches its end frame, so a finished voice is also stopped here
  // before it is reused.
  if (chosen->busy && out_) out_->stop_voice(index);
  chosen->sound = sound.index;
  chosen->priority = priority;
  chosen->loop = loop;
  chosen->start = frame_;
  // A 30-frame sound started at frame 100 ends at 130 and last plays in 129. A loop gets an end
  // too, but alive() ignores it.
  chosen->end = frame_ + entry.frames;
  chosen->serial = ++serial_;
  chosen->busy = true;
  if (out_) out_->start_voice(index, entry.clip, loop, same(priority, 0));
  return true;
}

void SoundSystem::stop(SoundId sound) {
  bool any = false;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!alive(v) || v.sound != sound.index) continue;
    v.busy = false;
    any = true;
    if (out_) out_->stop_voice(static_cast<int>(i));
  }
  if (any && tracing()) trace_->emit("stop " + name(sound));
}

void SoundSystem::stop_all() {
  if (tracing()) trace_->emit("stopall");
  // Goes by busy rather than alive(), so voices past their end frame are stopped at the output as
  // well.
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].busy && out_) out_->stop_voice(static_cast<int>(i));
    voices_[i].busy = false;
  }
}

bool SoundSystem::playing(SoundId sound) const {
  for (const auto& v : voices_)
    if (alive(v) && v.sound == sound.index) return true;
  return false;
}

bool SoundSystem::playing(std::string_view asset) const {
  // Looks the name up without id(), so asking about a sound does not add it.
  auto it = ids_.find(std::string(asset));
  return it != ids_.end() && playing(SoundId{it->second});
}

int SoundSystem::voices_in_use() const {
  int n = 0;
  for (const auto& v : voices_) n += alive(v) ? 1 : 0;
  return n;
}

int SoundSystem::voices_heard() const {
  int n = 0;
  for (const auto& v : voices_) n += heard(v) ? 1 : 0;
  return n;
}

}  // namespace tb
