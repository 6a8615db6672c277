#pragma once
#include <string>
#include <string_view>

#include "assets/sound/dsp.hpp"

namespace tb::sound {

// Speaks `text` with the espeak-ng program (run directly, no shell) in the
// given voice and returns it resampled to 48 kHz stereo. Throws on failure.
Sound speak(std::string_view voice, std::string_view text);

// A mono 16-bit PCM WAV file resampled to 48 kHz stereo; throws when the
// data is not such a file.
Sound decode_wav(const std::string& bytes);

}  // namespace tb::sound
