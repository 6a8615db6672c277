/*
 * Turns asset names into handles with a length in frames, and decides which of a fixed set of
 * voices plays each sound. A name is looked up in the source once, when its handle is made; play
 * then uses the stored length to set the voice's end frame. The voice table is kept even with no
 * output attached, so voices are chosen the same way with or without one.
 */
#include "engine/sound.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/number.hpp"
#include "engine/platform.hpp"

namespace tb {

// Handles made earlier keep the length they got then, so attach before the first id call.
void SoundSystem::attach(AudioOut* out, const SoundSource* sounds, TraceFn trace) {
  out_ = out;
  source_ = sounds;
  trace_ = std::move(trace);
}

SoundId SoundSystem::id(std::string_view asset) {
  std::string key(asset);
  if (auto it = ids_.find(key); it != ids_.end()) return SoundId{it->second};
  Entry e;
  e.name = key;
  // Stays in force without a source or for an unknown name, so such a sound still gets a handle
  // and can play.
  double seconds = kStandInSeconds;
  if (source_) {
    auto s = source_->find(asset);
    e.known = s.has_value();
    if (s) seconds = s->seconds;
  }
  // The tolerance absorbs rounding noise: 30.000001 frames stays 30, while 30.2 becomes 31.
  auto frames = static_cast<std::int64_t>(std::ceil(seconds * kFramesPerSecond - kTolerance));
  e.frames = frames < 1 ? 1 : frames;
  const int id = static_cast<int>(sounds_.size());
  sounds_.push_back(std::move(e));
  ids_.emplace(std::move(key), id);
  return SoundId{id};
}

void SoundSystem::prepare(std::span<const SoundId> sounds) const {
  if (!source_) return;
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

bool SoundSystem::play(SoundId sound, double priority, bool loop) {
  const std::string& asset = name(sound);
  // Traced before a voice is chosen, so refused plays show up too.
  if (trace_) trace_("play " + asset + ' ' + format_number(priority) + (loop ? " 1" : " 0"));
  Voice* chosen = nullptr;
  for (auto& v : voices_)
    if (!alive(v)) {
      chosen = &v;
      break;
    }
  if (!chosen) {
    // The lowest priority gives way, the oldest first among equals. With 5, 2 and 2 playing, a new
    // 2 replaces the older 2, and a new 1 is refused.
    for (auto& v : voices_)
      if (!chosen || below(v.priority, chosen->priority) ||
          (same(v.priority, chosen->priority) && v.serial < chosen->serial))
        chosen = &v;
    if (below(priority, chosen->priority)) return false;
  }
  int index = static_cast<int>(chosen - voices_.data());
  if (chosen->busy && out_) out_->stop_voice(index);
  chosen->sound = sound.index;
  chosen->priority = priority;
  chosen->loop = loop;
  chosen->end = frame_ + length_frames(sound);
  chosen->serial = ++serial_;
  chosen->busy = true;
  if (out_) out_->start_voice(index, asset, loop);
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
  if (any && trace_) trace_("stop " + name(sound));
}

void SoundSystem::stop_all() {
  if (trace_) trace_("stopall");
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    // Tests busy rather than alive, to reach the output for every voice still marked as started.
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
  // Searches without calling id, so asking about a name never registers it.
  auto it = ids_.find(std::string(asset));
  return it != ids_.end() && playing(SoundId{it->second});
}

int SoundSystem::voices_in_use() const {
  int n = 0;
  for (const auto& v : voices_) n += alive(v) ? 1 : 0;
  return n;
}

}  // namespace tb
