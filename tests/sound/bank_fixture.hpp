#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "animals/sound_table.hpp"
#include "engine/bank/sound_bank.hpp"
#include "assets/sound/analysis.hpp"

namespace tb::sound::testing {

// The bank the build generated, opened once for all tests.
inline const bank::SoundBank& generated_bank() {
  static const std::unique_ptr<bank::SoundBank> bank = bank::SoundBank::open(std::string(TB_ASSET_OUT) + "/sounds.bank");
  if (!bank) throw std::runtime_error("no generated sound bank in " TB_ASSET_OUT);
  return *bank;
}

inline Channels clip_channels(std::string_view name) {
  // The reader hands every clip over at the device's 48 kHz, whatever rate it is stored at.
  return channels_of(generated_bank().clip(name), 48000);
}

inline std::vector<float> mono_clip(std::string_view name) {
  return to_mono(generated_bank().clip(name));
}

}  // namespace tb::sound::testing
