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
class SoundCheckClips : public ClipSource, public SoundLengths {
 public:
  SoundCheckClips(const ClipSource* bank, const SoundLengths* bank_lengths);
  PcmClip clip(std::string_view asset) const override;
  std::optional<double> seconds(std::string_view asset) const override;

 private:
  const ClipSource* bank_;
  const SoundLengths* bank_lengths_;
  std::vector<std::int16_t> beep_;
};

void register_sound_check(World& world);

}  // namespace tb
