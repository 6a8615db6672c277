#include "engine/sound.hpp"

#include <cmath>

#include "engine/number.hpp"
#include "engine/platform.hpp"

namespace tb {

void SoundSystem::attach(AudioOut* out, const SoundSource* sounds, TraceFn trace) {
  out_ = out;
  sounds_ = sounds;
  trace_ = std::move(trace);
}

std::int64_t SoundSystem::length_frames(std::string_view asset) const {
  double seconds = kStandInSeconds;
  if (sounds_)
    if (auto s = sounds_->find(asset)) seconds = s->seconds;
  auto frames = static_cast<std::int64_t>(std::ceil(seconds * kFramesPerSecond - kTolerance));
  return frames < 1 ? 1 : frames;
}

void SoundSystem::prepare(std::span<const std::string_view> assets) const {
  if (sounds_) sounds_->prepare(assets);
}

bool SoundSystem::play(std::string_view asset, double priority, bool loop) {
  if (trace_)
    trace_("play " + std::string(asset) + ' ' + format_number(priority) + (loop ? " 1" : " 0"));
  Voice* chosen = nullptr;
  for (auto& v : voices_)
    if (!alive(v)) {
      chosen = &v;
      break;
    }
  if (!chosen) {
    for (auto& v : voices_)
      if (!chosen || below(v.priority, chosen->priority) ||
          (same(v.priority, chosen->priority) && v.serial < chosen->serial))
        chosen = &v;
    if (below(priority, chosen->priority)) return false;
  }
  int index = static_cast<int>(chosen - voices_.data());
  if (chosen->busy && out_) out_->stop_voice(index);
  chosen->asset = std::string(asset);
  chosen->priority = priority;
  chosen->loop = loop;
  chosen->end = frame_ + length_frames(asset);
  chosen->serial = ++serial_;
  chosen->busy = true;
  if (out_) out_->start_voice(index, asset, loop);
  return true;
}

void SoundSystem::stop(std::string_view asset) {
  bool any = false;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!alive(v) || v.asset != asset) continue;
    v.busy = false;
    any = true;
    if (out_) out_->stop_voice(static_cast<int>(i));
  }
  if (any && trace_) trace_("stop " + std::string(asset));
}

void SoundSystem::stop_all() {
  if (trace_) trace_("stopall");
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    if (voices_[i].busy && out_) out_->stop_voice(static_cast<int>(i));
    voices_[i].busy = false;
  }
}

bool SoundSystem::playing(std::string_view asset) const {
  for (const auto& v : voices_)
    if (alive(v) && v.asset == asset) return true;
  return false;
}

int SoundSystem::voices_in_use() const {
  int n = 0;
  for (const auto& v : voices_) n += alive(v) ? 1 : 0;
  return n;
}

}  // namespace tb
