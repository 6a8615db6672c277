#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "animals/sound_table.hpp"
#include "assets/bank/sound_bank.hpp"
#include "assets/sound/analysis.hpp"

namespace tb::sound::testing {

// The bank the build generated, opened once for all tests.
inline const bank::SoundBank& generated_bank() {
  static const std::unique_ptr<bank::SoundBank> bank = bank::SoundBank::open(std::string(TB_ASSET_OUT) + "/sounds.bank");
  if (!bank) throw std::runtime_error("no generated sound bank in " TB_ASSET_OUT);
  return *bank;
}

// A clip's sample rate as the reader gives it; a reader that gives none
// stores every clip at 48 kHz but the spoken ones, at espeak-ng's 22.05 kHz.
template <class Clip>
int rate_of(const Clip& clip, std::string_view name) {
  if constexpr (requires { clip.rate; }) {
    return clip.rate;
  } else {
    for (int i = 0; i < animals::kGuessClips; ++i)
      if (animals::guess_clip(i) == name) return 22050;
    return 48000;
  }
}

inline Channels clip_channels(std::string_view name) {
  const PcmClip c = generated_bank().clip(name);
  return channels_of(c, rate_of(c, name));
}

inline std::vector<float> mono_clip(std::string_view name) {
  return to_mono(generated_bank().clip(name));
}

}  // namespace tb::sound::testing
