#pragma once
// Which General MIDI program plays each instrument voice, and the pitch and
// voice of every note sample the keyboard's voice table can name.
#include <string_view>
#include <vector>

namespace tb::sound {

struct VoiceProgram {
  int voice;    // 1 to 14, as the voice buttons number them
  int program;  // General MIDI program, 0-based
  std::string_view instrument;
};

const VoiceProgram* voice_program(int voice);
const std::vector<VoiceProgram>& voice_programs();

struct NoteAsset {
  std::string_view name;
  int voice;  // whose program renders it
  int midi;   // equal-tempered pitch it must sound
};

// Every note sample of the voice table with the voice and pitch that its
// lookups give it; throws when the table names a sample no lookup reaches.
std::vector<NoteAsset> note_assets();

}  // namespace tb::sound
