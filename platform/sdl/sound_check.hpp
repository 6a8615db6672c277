#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform.hpp"

namespace tb {

class World;

// A desktop sound check: a room with a loudspeaker that beeps (an A at
// 440 Hz) when touched or when the A key is pressed. It proves that sound
// reaches the device through the mixer; the app starts in it when
// TINYBAND_SOUND_CHECK is set.
inline constexpr const char* kSoundCheckRoom = "ses_deneme";
inline constexpr const char* kSoundCheckAsset = "ses_deneme_bip";

// Serves the beep and passes every other asset on to the sound bank.
class SoundCheckClips : public SoundSource {
 public:
  explicit SoundCheckClips(const SoundSource* bank);
  std::optional<FoundSound> find(std::string_view asset) const override;
  PcmClip samples(std::uint32_t clip) const override;
  void prepare(std::span<const std::string_view> assets) const override;

 private:
  static constexpr std::uint32_t kBeepClip = 0xFFFFFFFF;  // a handle no bank gives
  const SoundSource* bank_;
  std::vector<std::int16_t> beep_;
};

void register_sound_check(World& world);

}  // namespace tb
