/*
 * Synthesises a half-second beep and registers a room whose one object plays it. SoundCheckClips
 * stands in front of the bank, which may be null and otherwise has to outlive it.
 */
#include "platform/sdl/sound_check.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace tb {

SoundCheckClips::SoundCheckClips(const SoundSource* bank) : bank_(bank) {
  const int frames = kSampleRate / 2;
  const int ramp = kSampleRate / 100;
  beep_.reserve(2 * static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    // Fades in and out over 10 ms, since a sudden edge would click. At a rate of 48000 the ramp is
    // 480 samples, so sample 240 has half the volume.
    double edge = std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(frames - i) / ramp});
    auto s = static_cast<std::int16_t>(
        std::lround(12000 * edge * std::sin(2 * M_PI * 440.0 * i / kSampleRate)));
    // Left and right get the same sample, which is why the frame count is half the vector's size.
    beep_.insert(beep_.end(), 2, s);
  }
}

std::optional<FoundSound> SoundCheckClips::find(std::string_view asset) const {
  if (asset == kSoundCheckAsset) return FoundSound{static_cast<double>(beep_.size() / 2) / kSampleRate, kBeepClip};
  return bank_ ? bank_->find(asset) : std::nullopt;
}

PcmClip SoundCheckClips::samples(std::uint32_t clip) const {
  if (clip == kBeepClip) return {beep_.data(), beep_.size() / 2};
  return bank_ ? bank_->samples(clip) : PcmClip{};
}

void SoundCheckClips::prepare(std::span<const std::string_view> assets) const {
  if (bank_) bank_->prepare(assets);
}

void register_sound_check(World& world) {
  Kind speaker = world.new_kind("ses_deneme_hoparlor");
  speaker.sprite = "hoparlor";
  Handler beep = [sound = world.sound_id(kSoundCheckAsset)](World& w, Object&) { w.play(sound, 1, false); };
  speaker.press = beep;
  // 65 is what virtual_key returns for A.
  speaker.key_press = {{65, beep}};
  world.define(speaker);
  world.define_room({kSoundCheckRoom, {{"ses_deneme_hoparlor", 400, 240}}});
}

}  // namespace tb
