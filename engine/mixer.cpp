#include "engine/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace tb {

namespace {

// Frames up to and with the clip's last sample that is heard.
std::size_t heard_frames(const PcmClip& clip) {
  const auto channels = static_cast<std::size_t>(clip.channels);
  const float quiet = SoundSystem::kHearing * 32768.0f;
  for (std::size_t i = clip.frames * channels; i-- > 0;)
    if (std::fabs(static_cast<float>(clip.samples[i])) >= quiet) return i / channels + 1;
  return 0;
}

}  // namespace

void Mixer::start_voice(int voice, std::string_view asset, bool loop, bool foreground) {
  ClipId clip;
  if (sounds_)
    if (auto found = sounds_->find(asset)) clip = ClipId{found->clip, true};
  start_voice(voice, clip, loop, foreground);
}

void Mixer::start_voice(int voice, ClipId clip, bool loop, bool foreground) {
  if (voice < 0 || voice >= kVoices) return;
  Command c;
  c.op = Command::Op::start;
  c.voice = voice;
  c.loop = loop;
  c.foreground = foreground;
  // The samples are fetched here, on the update thread, so the callback only copies.
  if (sounds_ && clip) c.clip = sounds_->samples(clip.index);
  if (c.clip.channels != 1 && c.clip.channels != 2) c.clip = {};
  // A clip still being decoded cannot be searched for its last heard
  // sample yet: its words last to its end.
  if (foreground && c.clip) c.words = loop || c.clip.decoded ? c.clip.frames : heard_frames(c.clip);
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
  v.foreground = c.foreground;
  v.words = c.words;
  v.fade = 0;
  v.catch_up = 1;
  v.fresh = true;
  v.on = true;
}

bool Mixer::ducking() const {
  for (const auto& v : voices_)
    if (v.on && v.foreground && (v.loop || v.pos < v.words)) return true;
  return false;
}

// `level` is the duck's gain the voice moves towards (1 for a foreground voice).
void Mixer::mix_voice(Voice& v, float* out, std::size_t frames, float level) {
  constexpr float kScale = 1.0f / 32768.0f;
  constexpr float kDuckStep = (1.0f - kDucked) / static_cast<float>(kDuckFrames);
  const std::int16_t* s = v.clip.samples;
  // A mono clip reads its one sample for both sides, at the same gain.
  const std::size_t step = v.clip.channels == 1 ? 1 : 2;
  const std::size_t right = step - 1;
  // A clip still being decoded plays as far as it is written. A voice that
  // catches up with the decoder fades out over the last frames written and
  // waits there, and fades back in as more comes, so it never clicks.
  constexpr float kCatchStep = 1.0f / static_cast<float>(kFadeFrames);
  const std::size_t end =
      v.clip.decoded ? std::min(v.clip.frames, v.clip.decoded->load(std::memory_order_acquire)) : v.clip.frames;
  const bool partial = end < v.clip.frames;
  std::size_t i = 0;
  while (i < frames && v.on) {
    // Up to the end of the block or of the clip, whichever comes first.
    const std::size_t n = std::min(frames - i, v.clip.frames - v.pos);
    const std::int16_t* p = s + step * v.pos;
    std::size_t k = 0;
    bool waiting = false;
    const bool catching = partial || v.catch_up < 1.0f;
    if (catching) {
      for (; k < n && v.on; ++k) {
        const std::size_t ahead = end - (v.pos + k);
        if (ahead == 0) {
          waiting = true;
          break;
        }
        const float room = partial ? static_cast<float>(ahead) * kCatchStep : 1.0f;
        v.catch_up = std::min({v.catch_up + kCatchStep, room, 1.0f});
        if (!partial && v.catch_up == 1.0f) break;  // back to the stretches below
        v.level = v.level < level ? std::min(level, v.level + kDuckStep) : std::max(level, v.level - kDuckStep);
        float g = kScale * v.level * v.catch_up;
        bool last = false;
        if (v.fade > 0) {
          g *= static_cast<float>(v.fade) / static_cast<float>(kFadeFrames);
          last = --v.fade == 0;
        }
        out[2 * (i + k)] += g * static_cast<float>(p[step * k]);
        out[2 * (i + k) + 1] += g * static_cast<float>(p[step * k + right]);
        if (last) release(v);
      }
    } else if (v.fade == 0 && v.level == level) {
      // Steady: one gain for the whole stretch.
      const float g = kScale * v.level;
      for (; k < n; ++k) {
        out[2 * (i + k)] += g * static_cast<float>(p[step * k]);
        out[2 * (i + k) + 1] += g * static_cast<float>(p[step * k + right]);
      }
    } else if (v.fade == 0) {
      // The duck's ramp alone, up to its end.
      const float d = level > v.level ? kDuckStep : -kDuckStep;
      const auto steps = static_cast<std::size_t>(std::ceil(std::fabs(level - v.level) / kDuckStep));
      const std::size_t m = std::min(n, std::max<std::size_t>(steps, 1));
      float lv = v.level;
      for (; k < m; ++k) {
        lv += d;
        const float g = kScale * lv;
        out[2 * (i + k)] += g * static_cast<float>(p[step * k]);
        out[2 * (i + k) + 1] += g * static_cast<float>(p[step * k + right]);
      }
      v.level = m >= steps ? level : lv;
    } else {
      for (; k < n && v.on && (v.fade > 0 || v.level != level); ++k) {
        v.level = v.level < level ? std::min(level, v.level + kDuckStep) : std::max(level, v.level - kDuckStep);
        float g = kScale * v.level;
        bool last = false;
        if (v.fade > 0) {
          g *= static_cast<float>(v.fade) / static_cast<float>(kFadeFrames);
          last = --v.fade == 0;
        }
        out[2 * (i + k)] += g * static_cast<float>(p[step * k]);
        out[2 * (i + k) + 1] += g * static_cast<float>(p[step * k + right]);
        if (last) release(v);
      }
    }
    v.pos += k;
    i += k;
    if (waiting) {
      if (v.fade > 0) release(v);  // a silenced tail has nothing left to fade
      return;
    }
    if (v.on && v.pos >= v.clip.frames) {
      if (v.loop) v.pos = 0;
      else release(v);
    }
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
  const float ducked = ducking() ? kDucked : 1.0f;
  auto mix = [&](Voice& v) {
    if (!v.on) return;
    const float level = v.foreground ? 1.0f : ducked;
    // A sound starting under words starts lowered, never on top of them.
    if (v.fresh) v.level = level;
    v.fresh = false;
    mix_voice(v, out, frames, level);
  };
  for (auto& v : voices_) mix(v);
  for (auto& t : tails_) mix(t);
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
