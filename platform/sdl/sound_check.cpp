#include "platform/sdl/sound_check.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"

namespace tb {

SoundCheckClips::SoundCheckClips(const ClipSource* bank, const SoundLengths* bank_lengths)
    : bank_(bank), bank_lengths_(bank_lengths) {
  const int frames = kSampleRate / 2;
  const int ramp = kSampleRate / 100;
  beep_.reserve(2 * static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    double edge = std::min({1.0, static_cast<double>(i) / ramp, static_cast<double>(frames - i) / ramp});
    auto s = static_cast<std::int16_t>(
        std::lround(12000 * edge * std::sin(2 * M_PI * 440.0 * i / kSampleRate)));
    beep_.insert(beep_.end(), 2, s);
  }
}

PcmClip SoundCheckClips::clip(std::string_view asset) const {
  if (asset == kSoundCheckAsset) return {beep_.data(), beep_.size() / 2};
  return bank_ ? bank_->clip(asset) : PcmClip{};
}

std::optional<double> SoundCheckClips::seconds(std::string_view asset) const {
  if (asset == kSoundCheckAsset) return static_cast<double>(beep_.size() / 2) / kSampleRate;
  return bank_lengths_ ? bank_lengths_->seconds(asset) : std::nullopt;
}

void register_sound_check(World& world) {
  Kind speaker = world.new_kind("ses_deneme_hoparlor");
  speaker.sprite = "hoparlor";
  Handler beep = [sound = world.sound_id(kSoundCheckAsset)](World& w, Object&) { w.play(sound, 1, false); };
  speaker.press = beep;
  speaker.key_press = {{65, beep}};
  world.define(speaker);
  world.define_room({kSoundCheckRoom, {{"ses_deneme_hoparlor", 400, 240}}});
}

}  // namespace tb
