#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "assets/sound/dsp.hpp"

namespace tb::sound {

// The espeak-ng voice (language and variant) a language's prompts are spoken in.
std::string espeak_voice(std::string_view language);
// The espeak-ng command line that speaks `input` (text, with [[phonemes]]
// where given; no markup characters) in the language's voice with the
// options every prompt is spoken with, and the given output options.
std::vector<std::string> espeak_command(std::string_view language, std::string_view input,
                                        const std::vector<std::string>& output);
// Runs a program directly (no shell) and returns what it writes to standard
// output; throws when it cannot start or does not exit 0.
std::string run_program(const std::vector<std::string>& args);

// Speaks `input` (text, with [[phonemes]] where given) in the language's
// voice, at espeak-ng's own rate, both channels the same. Throws on failure.
Sound speak(std::string_view language, std::string_view input);

// A mono 16-bit PCM WAV file at its own rate, both channels the same; throws
// when the data is not such a file.
Sound decode_wav(const std::string& bytes);

}  // namespace tb::sound
