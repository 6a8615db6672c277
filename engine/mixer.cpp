#include "engine/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace tb {

void Mixer::start_voice(int voice, std::string_view asset, bool loop) {
  if (voice < 0 || voice >= kVoices) return;
  Command c;
  c.op = Command::Op::start;
  c.voice = voice;
  c.loop = loop;
  // The lookup happens here, on the update thread, so the callback only copies.
  if (sounds_)
    if (auto found = sounds_->find(asset)) c.clip = sounds_->samples(found->clip);
  if (c.clip.channels != 1 && c.clip.channels != 2) c.clip = {};
  if (!queue_.push(c)) {
    ++dropped_;
    return;
  }
  count_released();  // often enough that the report queue never fills
  if (c.clip) ++held_[c.clip.samples];
}

void Mixer::count_released() const {
  for (const std::int16_t* done; released_.pop(done);) {
    auto it = held_.find(done);
    if (it != held_.end() && --it->second <= 0) held_.erase(it);
  }
}

bool Mixer::holds(const std::int16_t* samples) const {
  count_released();
  return held_.contains(samples);
}

void Mixer::release(Voice& v) {
  v.on = false;
  released_.push(v.clip.samples);
}

void Mixer::stop_voice(int voice) {
  if (voice < 0 || voice >= kVoices) return;
  Command c;
  c.op = Command::Op::stop;
  c.voice = voice;
  if (!queue_.push(c)) ++dropped_;
}

void Mixer::fade_out(Voice& v) {
  if (!v.on) return;
  Voice* slot = &tails_[0];
  for (auto& t : tails_) {
    if (!t.on) {
      slot = &t;
      break;
    }
    if (t.fade < slot->fade) slot = &t;
  }
  // With every tail busy the one nearest its end is cut for this one.
  if (slot->on) release(*slot);
  *slot = v;
  slot->fade = kFadeFrames;
  v.on = false;
}

void Mixer::apply(const Command& c) {
  Voice& v = voices_[static_cast<std::size_t>(c.voice)];
  // A voice taken over by a new sound lets its old one fade rather than cut.
  fade_out(v);
  if (c.op == Command::Op::stop || !c.clip) return;
  v.clip = c.clip;
  v.pos = 0;
  v.loop = c.loop;
  v.fade = 0;
  v.level = 1;
  v.on = true;
}

void Mixer::mix_voice(Voice& v, float* out, std::size_t frames) {
  constexpr float kScale = 1.0f / 32768.0f;
  constexpr float kRamp = 1.0f / static_cast<float>(kFadeFrames);
  const std::int16_t* s = v.clip.samples;
  // A mono clip reads its one sample for both sides, at the same gain.
  const std::size_t step = v.clip.channels == 1 ? 1 : 2;
  const std::size_t right = step - 1;
  // A clip still being decoded plays as far as it is written. A voice that
  // catches up with the decoder fades out over the last frames written and
  // waits there, and fades back in as more comes, so it never clicks.
  const std::size_t end =
      v.clip.decoded ? std::min(v.clip.frames, v.clip.decoded->load(std::memory_order_acquire)) : v.clip.frames;
  const bool catching = end < v.clip.frames || v.level < 1.0f;
  for (std::size_t i = 0; i < frames && v.on; ++i) {
    float g = kScale;
    if (catching) {
      const std::size_t ahead = end - v.pos;
      if (ahead == 0) {
        if (v.fade > 0) release(v);  // a silenced tail has nothing left to fade
        return;
      }
      const float room = end < v.clip.frames ? static_cast<float>(ahead) * kRamp : 1.0f;
      v.level = std::min({v.level + kRamp, room, 1.0f});
      g *= v.level;
    }
    bool last = false;
    if (v.fade > 0) {
      g *= static_cast<float>(v.fade) / static_cast<float>(kFadeFrames);
      last = --v.fade == 0;
    }
    out[2 * i] += g * static_cast<float>(s[step * v.pos]);
    out[2 * i + 1] += g * static_cast<float>(s[step * v.pos + right]);
    if (++v.pos >= v.clip.frames) {
      if (v.loop) v.pos = 0;
      else last = true;
    }
    if (last) release(v);
  }
}

void Mixer::limit(float* out, std::size_t frames) {
  constexpr float kRecover = 1.0f / static_cast<float>(kReleaseFrames);
  float g = gain_;
  for (std::size_t i = 0; i < frames; ++i) {
    float& l = out[2 * i];
    float& r = out[2 * i + 1];
    g += (1.0f - g) * kRecover;
    float peak = std::max(std::fabs(l), std::fabs(r));
    // Instant attack: the gain drops before the loud sample goes out, then
    // recovers slowly, so the waveform keeps its shape instead of clipping.
    if (peak * g > kCeiling) g = kCeiling / peak;
    l *= g;
    r *= g;
  }
  gain_ = g;
}

void Mixer::render(float* out, std::size_t frames) {
  Command c;
  while (queue_.pop(c)) apply(c);
  std::fill(out, out + 2 * frames, 0.0f);
  const float target = paused_.load(std::memory_order_relaxed) ? 0.0f : 1.0f;
  // Silent and paused: every voice waits where it is.
  if (target == 0.0f && master_ == 0.0f) return;
  for (auto& v : voices_)
    if (v.on) mix_voice(v, out, frames);
  for (auto& t : tails_)
    if (t.on) mix_voice(t, out, frames);
  limit(out, frames);
  if (target == 1.0f && master_ == 1.0f) return;
  // A pause or resume ramps over a fade's length, so it never clicks.
  constexpr float kStep = 1.0f / static_cast<float>(kFadeFrames);
  for (std::size_t i = 0; i < frames; ++i) {
    master_ = target > master_ ? std::min(target, master_ + kStep) : std::max(target, master_ - kStep);
    out[2 * i] *= master_;
    out[2 * i + 1] *= master_;
  }
}

void Mixer::render(std::int16_t* out, std::size_t frames) {
  const std::size_t chunk = scratch_.size() / 2;
  while (frames > 0) {
    std::size_t n = std::min(frames, chunk);
    render(scratch_.data(), n);
    for (std::size_t i = 0; i < 2 * n; ++i)
      out[i] = static_cast<std::int16_t>(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
    out += 2 * n;
    frames -= n;
  }
}

int Mixer::sounding() const {
  int n = 0;
  for (const auto& v : voices_) n += v.on ? 1 : 0;
  for (const auto& t : tails_) n += t.on ? 1 : 0;
  return n;
}

}  // namespace tb
